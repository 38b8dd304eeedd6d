"""The picture that recipes compose, and the ways to start one."""

import math
import re
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple, Sequence
from xml.etree import ElementTree

from . import palette
from .paint import define, definitions_for, digest
from .palette import SHADOW, WHITE, channels
from .shapes import group, polar, rect

_SVG = "http://www.w3.org/2000/svg"
_XLINK = "http://www.w3.org/1999/xlink"
ElementTree.register_namespace("", _SVG)
ElementTree.register_namespace("xlink", _XLINK)

_LUMINANCE = (0.3, 0.59, 0.11)


class Animation(NamedTuple):
    """An entry of an animation pack: frame names, each shown for `delay` seconds."""

    name: str
    delay: float
    frames: Sequence[str]
    flip_x: bool = False
    flip_y: bool = False


@dataclass(frozen=True)
class Picture:
    """A box and the SVG markup drawn in it, y downwards. Every operation returns a new picture.

    Drawing may reach beyond the box; it is cut off only by `clip` and when the picture is baked.
    """

    width: float
    height: float
    body: str = ""

    def svg(self, width=None, height=None, zoom=1):
        """A whole document, of the picture's own size unless another is given."""
        return (f'<svg xmlns="{_SVG}" xmlns:xlink="{_XLINK}" width="{width or self.width}" '
                f'height="{height or self.height}"><defs>{definitions_for(self.body)}</defs>'
                f'<g transform="scale({zoom:g})">{self.body}</g></svg>')

    # Composing

    def draw(self, *markup):
        """Adds shapes on top."""
        return Picture(self.width, self.height, self.body + "".join(markup))

    def at(self, x, y, anchor=(0.5, 0.5)):
        """Markup that shows this picture with its `anchor` at (x, y)."""
        left, top = x - self.width * anchor[0], y - self.height * anchor[1]
        return group(self.body, transform=f"translate({left:g} {top:g})")

    def place(self, other, x=None, y=None, anchor=(0.5, 0.5)):
        """Adds `other` on top with its `anchor` at (x, y), by default the middle."""
        return self.draw(other.at(self.width / 2 if x is None else x, self.height / 2 if y is None else y, anchor))

    def behind(self, other, x=None, y=None, anchor=(0.5, 0.5)):
        """As `place`, but `other` goes underneath."""
        return Picture(self.width, self.height).place(other, x, y, anchor).draw(self.body)

    # Geometry

    def _styled(self, **style):
        return Picture(self.width, self.height, group(self.body, **style))

    def canvas(self, width, height):
        """The same drawing in the middle of another box."""
        return Picture(width, height).place(self)

    def pad(self, x, y=None):
        return self.canvas(self.width + 2 * x, self.height + 2 * (x if y is None else y))

    def crop(self, x, y, width, height):
        return Picture(width, height, self.at(-x, -y, (0, 0))).clip()

    def move(self, x, y):
        """Shifts the drawing within its box."""
        return self._styled(transform=f"translate({x:g} {y:g})")

    def scale(self, x, y=None):
        """Scales the drawing and the box."""
        y = x if y is None else y
        return Picture(self.width * x, self.height * y, group(self.body, transform=f"scale({x:g} {y:g})"))

    def zoom(self, x, y=None, anchor=(0.5, 0.5)):
        """Scales the drawing about `anchor` and keeps the box: squash and stretch."""
        return Picture(self.width, self.height).place(
            self.scale(x, y), self.width * anchor[0], self.height * anchor[1], anchor)

    def fit(self, width, height=None):
        """As large as goes, undistorted, in the middle of a box of exactly this size."""
        height = width if height is None else height
        return self.scale(min(width / self.width, height / self.height)).canvas(width, height)

    def rotate(self, degrees, about=None):
        """Turns the drawing clockwise about a point, by default the middle, and keeps the box."""
        x, y = about or (self.width / 2, self.height / 2)
        return self._styled(transform=f"rotate({degrees:g} {x:g} {y:g})")

    def flip_x(self):
        return self._styled(transform=f"matrix(-1 0 0 1 {self.width:g} 0)")

    def flip_y(self):
        return self._styled(transform=f"matrix(1 0 0 -1 0 {self.height:g})")

    def clip(self, shape=None, radius=0):
        """Cuts to the markup `shape`, or to the box with corners of `radius`."""
        return self._styled(clip_path=define("clipPath", "", shape or rect(0, 0, self.width, self.height, WHITE, radius)))

    def mask(self, other):
        """Shows only as much as `other`, laid on the same corner, is opaque."""
        return self._styled(mask=define("mask", self._region("maskUnits", 0), other.tint(WHITE).body))

    # Colour and effects. All keep the box, so `pad` first where an effect needs room.

    def _region(self, units, reach):
        margin = math.ceil(reach + max(self.width, self.height) / 2)
        return (f'{units}="userSpaceOnUse" x="{-margin}" y="{-margin}" '
                f'width="{self.width + 2 * margin:g}" height="{self.height + 2 * margin:g}"')

    def filtered(self, primitives, reach=0):
        """Applies SVG filter primitives that spread the drawing by at most `reach`."""
        attributes = self._region("filterUnits", reach) + ' color-interpolation-filters="sRGB"'
        return self._styled(filter=define("filter", attributes, primitives))

    def _recoloured(self, rows):
        values = " ".join(f"{r:g} {g:g} {b:g} 0 {offset:g}" for r, g, b, offset in rows)
        return self.filtered(f'<feColorMatrix values="{values} 0 0 0 1 0"/>')

    def _backed(self, silhouette, colour, opacity, reach):
        return self.filtered(
            f'{silhouette}<feOffset result="shape"/><feFlood flood-color="{colour}" flood-opacity="{opacity:g}"/>'
            '<feComposite in2="shape" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>', reach)

    def fade(self, opacity):
        return self._styled(opacity=opacity)

    def tint(self, colour, amount=1):
        """Moves every colour towards `colour`; all the way gives a silhouette."""
        return self._recoloured([*((1 - amount) * (column == index) for column in range(3)), value * amount]
                                for index, value in enumerate(channels(colour)))

    def greyed(self):
        """Colourless and a little washed out: locked or disabled."""
        return self._recoloured([*(0.78 * weight for weight in _LUMINANCE), lift] for lift in (0.1, 0.115, 0.15))

    def pressed(self):
        """Smaller and darker, for anything that acts as a button."""
        return self.zoom(0.94).tint(SHADOW, 0.15)

    def blur(self, radius):
        return self.filtered(f'<feGaussianBlur stdDeviation="{radius:g}"/>', 3 * radius)

    def shadow(self, x=1, y=3, blur=2, opacity=0.35, colour=SHADOW):
        silhouette = f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur:g}"/><feOffset dx="{x:g}" dy="{y:g}"/>'
        return self._backed(silhouette, colour, opacity, 3 * blur + abs(x) + abs(y))

    def glow(self, colour=WHITE, radius=6, strength=1.6):
        silhouette = (f'<feGaussianBlur in="SourceAlpha" stdDeviation="{radius:g}"/>'
                      f'<feComponentTransfer><feFuncA type="linear" slope="{strength:g}"/></feComponentTransfer>')
        return self._backed(silhouette, colour, 1, 3 * radius)

    def outline(self, colour=WHITE, width=3):
        """A sticker's rim around the whole silhouette."""
        steps = [polar(0, 0, width, angle) for angle in range(0, 360, 20)]
        copies = "".join(f'<feOffset in="SourceAlpha" dx="{x:.2f}" dy="{y:.2f}" result="copy{index}"/>'
                         for index, (x, y) in enumerate(steps))
        nodes = "".join(f'<feMergeNode in="copy{index}"/>' for index in range(len(steps)))
        return self._backed(f"{copies}<feMerge>{nodes}</feMerge>", colour, 1, width)


def drawing(width, height, *markup):
    """A picture of shapes; without any, a blank frame."""
    return Picture(width, height, "".join(markup))


def row(*pictures, gap=0):
    """Side by side, centred on one line."""
    height, x, parts = max(picture.height for picture in pictures), 0, []
    for picture in pictures:
        parts.append(picture.at(x, height / 2, (0, 0.5)))
        x += picture.width + gap
    return drawing(x - gap, height, *parts)


def column(*pictures, gap=0, align=0.5):
    """One under another; `align` is 0 for left, 0.5 for centred and 1 for right."""
    width, y, parts = max(picture.width for picture in pictures), 0, []
    for picture in pictures:
        parts.append(picture.at(width * align, y, (align, 0)))
        y += picture.height + gap
    return drawing(width, y - gap, *parts)


def _substitute(file, parameters):
    values = {**vars(palette), **parameters}

    def value(match):
        name, tone, default = match.groups()
        if name not in values:
            if default is None:
                raise ValueError(f"{file} needs a value for {name}")
            return default
        return str(getattr(values[name], tone) if tone else values[name])

    return re.sub(r"\{\{\s*(\w+)(?:\.(\w+))?\s*(?:\|([^}]*))?\}\}", value, Path(file).read_text("utf-8"))


def _keep_only(element, wanted):
    """Removes all that neither is wanted, nor holds something wanted, nor is a definition."""
    for child in list(element):
        if child.get("id") in wanted or child.tag.endswith(("defs", "Gradient", "filter", "clipPath", "mask", "style")):
            continue
        if any(inner.get("id") in wanted for inner in child.iter()):
            _keep_only(child, wanted)
        else:
            element.remove(child)


def load(file, show=(), hide=(), only=(), **parameters):
    """A picture from an SVG file, as large as its viewBox.

    In the file, {{name}}, {{name|default}} and {{name.shade}} stand for parameters or palette entries.
    `hide` and `show` (for what has display="none") list ids; `only` drops all but the listed ones.
    """
    try:
        root = ElementTree.fromstring(_substitute(file, parameters))
    except ElementTree.ParseError as error:
        raise ValueError(f"{file}: {error}") from None
    elements = {element.get("id"): element for element in root.iter() if element.get("id")}
    show, hide, only = ([ids] if isinstance(ids, str) else list(ids) for ids in (show, hide, only))
    for name in show + only + hide:
        if name not in elements:
            raise ValueError(f"{file} has no id {name}")
        elements[name].set("display", "none" if name in hide else "inline")
    if only:
        _keep_only(root, only)

    box = root.get("viewBox") or f"0 0 {root.get('width')} {root.get('height')}"
    left, top, width, height = map(float, box.replace(",", " ").replace("px", "").split())
    root.tag = "g"
    for name in ("viewBox", "width", "height", "version"):
        root.attrib.pop(name, None)
    body = ElementTree.tostring(root, "unicode")

    prefix = f"file{digest(body)}-"
    body = re.sub(r"""(\sid="|href="#|url\(['"]?#)([\w.:-]+)""",
                  lambda match: match[1] + (prefix if match[2] in elements else "") + match[2], body)
    return Picture(width, height, body).move(-left, -top)
