"""Words as outlines, so that their size is known exactly and no text engine has a say."""

import math
from functools import cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from .paint import linear
from .palette import GOLD, INK, SNOW, WHITE, mix
from .picture import column, drawing
from .shapes import group, path

FONT_FILE = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"

# As fractions of the font size.
_CAPITAL = 0.78
_DESCENT = 0.25

_PAIR_LOOKUP = 2


@cache
def _font():
    return TTFont(FONT_FILE)


@cache
def _kerning(first, second):
    lookups = _font()["GPOS"].table.LookupList.Lookup
    for table in (table for lookup in lookups if lookup.LookupType == _PAIR_LOOKUP for table in lookup.SubTable):
        if first not in table.Coverage.glyphs:
            continue
        if table.Format == 1:
            records = table.PairSet[table.Coverage.glyphs.index(first)].PairValueRecord
            record = next((record for record in records if record.SecondGlyph == second), None)
        else:
            records = table.Class1Record[table.ClassDef1.classDefs.get(first, 0)].Class2Record
            record = records[table.ClassDef2.classDefs.get(second, 0)]
        if record and getattr(record.Value1, "XAdvance", 0):
            return record.Value1.XAdvance
    return 0


@cache
def _set(text, size, tracking):
    """The path data of one line, starting at the origin on its baseline, and its width."""
    font = _font()
    glyphs, names, scale = font.getGlyphSet(), font.getBestCmap(), size / font["head"].unitsPerEm
    pen = SVGPathPen(glyphs, lambda value: f"{value:.2f}")
    x, previous = 0, None
    for character in text:
        if ord(character) not in names:
            raise ValueError(f"the lettering font has no {character!r}, wanted in {text!r}")
        name = names[ord(character)]
        if previous:
            x += _kerning(previous, name) * scale + tracking
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x, 0)))
        x += glyphs[name].width * scale
        previous = name
    return pen.getCommands(), x


def lettering(text, size, hue=GOLD, width=None, outline=None, rim=None, weight=0.078):
    """Chunky display text with a gradient, an outline and a shadow; "\\n" breaks a line.

    The capitals are centred in the box. It shrinks to stay within `width`. `outline` replaces the
    hue's outline colour and `rim` adds a second one around it, for titles.
    """
    if "\n" in text:
        lines = [lettering(part, size, hue, None, outline, rim, weight) for part in text.split("\n")]
        picture = column(*lines, gap=size * 1.15 - lines[0].height)
    else:
        picture = _lettered_line(text, size, hue, outline or hue.outline, rim, size * weight)
    return picture.scale(width / picture.width) if width and picture.width > width else picture


def _lettered_line(text, size, hue, outline, rim, fat):
    edge, drop, capital = 0.9 + size * 0.055, size * 0.065, size * _CAPITAL
    rim_width = size * 0.075 if rim else 0
    data, length = _set(text, size, fat * 0.75)

    def layer(paint, spread, y=0):
        return path(data, paint, stroke=paint, stroke_width=fat + 2 * spread, transform=f"translate(0 {y:.2f})")

    def raised(paint, spread):
        return layer(paint, spread, drop) + layer(paint, spread, drop / 2) + layer(paint, spread)

    face = linear(hue.light, (0.55, hue.base), mix(hue.base, hue.shade, 0.7),
                  start=(0, -capital), end=(0, fat), absolute=True)
    bevel = size * 0.014
    layers = [raised(rim, edge + rim_width) if rim else "", raised(outline, edge), layer(hue.shade, 0, bevel),
              layer(mix(hue.light, WHITE, 0.7), 0, -bevel), layer(face, -bevel / 3)]
    margin = fat / 2 + edge + rim_width
    width = math.ceil(length + 2 * margin)
    height = math.ceil(capital + 2 * (margin + drop + size * _DESCENT))
    origin = f"translate({(width - length) / 2:.2f} {(height + capital - drop) / 2:.2f})"
    return drawing(width, height, group(*layers, transform=origin)).shadow(0, size * 0.04, size * 0.025, 0.3)


def label(text, size, on=SNOW, width=None):
    """White lettering for a surface of the hue `on`."""
    return lettering(text, size, SNOW._replace(shade=mix(WHITE, on.light, 0.8)), width, on.outline)


def body_text(text, size=18, colour=INK, width=None, align=0.5, leading=1.35):
    """Plain text, wrapped to `width` and at "\\n"; `align` is 0 for left, 0.5 for centred, 1 for right."""
    lines = []
    for paragraph in text.split("\n"):
        first, *words = paragraph.split(" ")
        lines.append(first)
        for word in words:
            if width and _set(f"{lines[-1]} {word}", size, 0)[1] > width:
                lines.append(word)
            else:
                lines[-1] += " " + word

    def plain(words):
        data, length = _set(words, size, 0)
        baseline = size * (leading + _CAPITAL) / 2
        return drawing(length, size * leading, path(data, colour, stroke=colour, stroke_width=size * 0.03,
                                                    transform=f"translate(0 {baseline:.2f})"))

    return column(*map(plain, lines), align=align)


def glyphs(characters, size, hue=GOLD, **style):
    """Lettering for `out.font`. Digits share one width, so that a counter does not jitter.

    A spacing of about -0.2 x size sets them as close as `lettering` does.
    """
    pictures = {character: lettering(character, size, hue, **style) for character in characters}
    widest = max((picture.width for character, picture in pictures.items() if character.isdigit()), default=0)
    return {character: picture.canvas(widest, picture.height) if character.isdigit() else picture
            for character, picture in pictures.items()}
