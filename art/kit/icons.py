"""The symbols on buttons, each drawn in a box of 100."""

from typing import NamedTuple

from .paint import linear
from .palette import RED, SNOW, WHITE, mix
from .picture import drawing
from .shapes import group, line, path, polar, polygon_data, star_data


class _Icon(NamedTuple):
    solid: str = ""  # Filled, with softened corners.
    strokes: str = ""  # Drawn with a round pen.
    pen: float = 14
    details: str = ""  # Thin lines on top, in the outline's colour.


def _disc(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def _box(x, y, width, height):
    return f"M{x} {y}h{width}v{height}h{-width}Z"


_COG = polygon_data(polar(50, 50, radius, tooth + angle) for tooth in range(0, 360, 45)
                    for radius, angle in ((26, -14), (36, -7), (36, 7), (26, 14)))

ICONS = {
    "play": _Icon("M30 19L81 50L30 81Z", "M32 22L78 50L32 78Z"),
    "pause": _Icon(_box(25, 20, 13, 60) + _box(62, 20, 13, 60)),
    "back": _Icon(strokes="M62 20L32 50L62 80", pen=20),
    "next": _Icon(strokes="M38 20L68 50L38 80", pen=20),
    "skip": _Icon("M18 25L48 50L18 75ZM54 25L84 50L54 75Z"),
    "arrow": _Icon("M16 41H51V21L85 50L51 79V59H16Z"),
    "download": _Icon("M44 15H56V39H71L50 62L29 39H44Z", "M18 68V83H82V68", 11),
    "home": _Icon("M50 16L86 49H75V82H62V58H38V82H25V49H14Z"),
    "retry": _Icon("M83 15V39H59Z", "M76 68A31 31 0 1 1 70 28", 13),
    "swap": _Icon("M66 17L84 32L66 47ZM34 53L16 68L34 83Z", "M22 32H66M78 68H34", 12),
    "close": _Icon(strokes="M26 26L74 74M74 26L26 74", pen=20),
    "check": _Icon(strokes="M20 53L41 74L80 28", pen=20),
    "plus": _Icon(strokes="M50 21V79M21 50H79", pen=20),
    "minus": _Icon(strokes="M21 50H79", pen=20),
    "cart": _Icon("M29 31H85L77 57H36Z" + _disc(41, 82, 4) + _disc(72, 82, 4), "M12 18H24L36 65H76", 9,
                  "M48 38L50 51M65 38L63 51"),
    "gear": _Icon(_COG + _disc(50, 50, 17)),
    "music": _Icon(_disc(28, 73, 10) + _disc(68, 66, 10) + "M38 24L78 15V27L38 36Z", "M38 73V26M78 66V17", 9),
    "sound": _Icon("M14 39H27L46 22V78L27 61H14Z", "M63 38Q71 50 63 62M75 25Q95 50 75 75", 9),
    "slash": _Icon(strokes="M20 20L80 80", pen=11),
    "trophy": _Icon("M31 17H69V38Q69 56 52 60V74L66 78V84H34V78L48 74V60Q31 56 31 38Z",
                    "M30 24H13Q12 46 33 51M70 24H87Q88 46 67 51", 7),
    "question": _Icon(_disc(50, 83, 4.5), "M31 34C31 11 70 11 70 34C70 48 50 46 50 60", 15),
    "info": _Icon(_disc(50, 19, 6), "M40 45H51V80M37 81H65", 15),
    "grid": _Icon("".join(_box(x, y, 19, 19) for x in (21, 60) for y in (21, 60))),
    "list": _Icon(strokes="M21 25H79M21 50H79M21 75H79"),
    "bolt": _Icon("M58 12L24 56H47L41 88L77 42H53Z"),
    "shield": _Icon("M50 14Q64 24 80 24C82 56 71 76 50 87C29 76 18 56 20 24Q36 24 50 14Z",
                    details="M37 49L47 59L64 39"),
    "flag": _Icon("M28 21C46 10 60 32 81 21V53C60 64 46 42 28 53Z", "M24 15V85", 10),
    "gift": _Icon(_box(17, 37, 66, 12) + _box(23, 52, 54, 31), "M50 33C36 2 12 30 50 33C64 2 88 30 50 33", 7,
                  "M50 37V85M21 55H79"),
    "clock": _Icon(_disc(50, 50, 35), details="M50 27V51L66 61"),
    "power": _Icon(strokes="M50 16V48M29 31A30 30 0 1 0 71 31", pen=13),
    "star": _Icon(star_data(50, 53, 38, 19)),
    "heart": _Icon("M50 82C4 52 12 20 33 20Q45 20 50 34Q55 20 67 20C88 20 96 52 50 82Z"),
    "lock": _Icon(_box(24, 48, 52, 35), "M34 46V33A16 16 0 0 1 66 33V46", 10, "M50 59V71"),
    "magnet": _Icon("M19 18H35V52A15 15 0 0 0 65 52V18H81V52A31 31 0 0 1 19 52Z", details="M16 33H38M62 33H84"),
    "gamepad": _Icon("M30 28H70C86 28 94 74 82 75C73 76 70 63 62 63H38C30 63 27 76 18 75C6 74 14 28 30 28Z",
                     details="M25 46H41M33 38V54M63 50h.1M73 42h.1"),
}


def icon(name, size=48, hue=SNOW, on=None, off=False):
    """One of `ICONS` in `hue`, outlined to suit a surface of the hue `on`; `off` strikes it through."""
    shape, outline = ICONS[name], (on or hue).outline

    def layer(paint, spread, y=0):
        solid = path(shape.solid, paint, stroke=paint, stroke_width=8 + 2 * spread, fill_rule="evenodd")
        return group(solid, line(shape.strokes, paint, shape.pen + 2 * spread), transform=f"translate(0 {y - 2})")

    shade = mix(WHITE, on.light, 0.7) if on and hue == SNOW else hue.shade
    face = linear(hue.light, hue.base, shade, start=(0, 10), end=(0, 95), absolute=True)
    picture = drawing(100, 100, layer(outline, 6, 4), layer(outline, 6), layer(face, 0),
                      line(shape.details, outline, 6.5, transform="translate(0 -2)"))
    if off:
        picture = picture.fade(0.8).place(icon("slash", 100, RED))
    return picture.fit(size)
