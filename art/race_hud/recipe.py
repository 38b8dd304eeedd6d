"""What lies over the race: gauges, controls, callouts and dialogs, and the race game's bitmap fonts."""

from kit import GOLD, SNOW, glyphs

from . import achievements, callouts, controls, dialogs, gauges, items
from .layout import pack
from .style import DECK, slanted

# Name: size, hue and, where a label is not anchored at its middle, line height.
FONTS = {
    "combo-num": (27, GOLD, None),
    "daoju_num": (21, SNOW, None),
    "mubiaojuli-num": (19, SNOW, None),
    "price_num": (21, SNOW, None),
    "score_num": (26, GOLD, None),
    "zuanshi-jinbi_num": (24, SNOW, 34),
}


def bake(out):
    pack(out, "tongfen0", [gauges, controls, callouts], items.frames())
    pack(out, "chengjiutiao0", [achievements, dialogs])
    for name, (size, hue, line_height) in FONTS.items():
        letters = glyphs("0123456789-X", size, hue, outline=DECK.outline)
        out.font(f"{name}.fnt", {character: slanted(glyph.pad(2, 0)) for character, glyph in letters.items()},
                 spacing=-4 - size * 0.22, line_height=line_height)
