"""What hangs high over the water. None of it may hide a hazard or look like one."""

from random import Random

from kit import WHITE, WOOD, circle, drawing, ellipse, line, linear, lit, path, polar, rect, sparkle

from . import plants
from .harbour import PARTY
from .motion import wave
from .relief import TRIM, solid
from .water import WIDTH

_SPECTRUM = ("#ff86a8", "#ffb866", "#fff35c", "#7dff8a", "#7fd8ff", "#c58cff")


def _aloft(picture):
    """Adds a shadow so far below that the water shows between the two."""
    return picture.shadow(10, 52, 3, 0.17, "#06305c")


def bough(blossom, seed):
    """It reaches out from the left bank and sheds petals."""
    dice = Random(seed)
    wood = ("M-6 60Q50 34 88 46T146 40", "M52 45Q76 20 108 18", "M72 44Q92 70 122 72")
    stems = [line(data, WOOD.shade, width) for data, width in zip(wood, (7, 4, 4))]
    buds = [(10, 52), (32, 42), (54, 48), (70, 28), (90, 20), (108, 18), (86, 58), (104, 70), (122, 72),
            (98, 46), (122, 47), (144, 40)]
    leaves = [plants.leaf(x, y, dice.uniform(15, 21), angle + dice.uniform(-20, 20), hue)
              for x, y in buds for angle, hue in ((140, plants.DARK_LEAF), (45, plants.LEAF))]
    blooms = [solid(plants.flower(x + dice.uniform(-3, 3), y + dice.uniform(-5, 5), dice.uniform(6, 10),
                                  blossom), finish=TRIM) for x, y in buds]
    petals = [ellipse(x, y, 4.2, 2.4, blossom, dice.uniform(0, 180))
              for x, y in ((164, 72), (184, 54), (150, 96), (198, 88), (176, 104), (222, 74))]
    return _aloft(drawing(WIDTH, 170, solid(*stems, finish=TRIM), *leaves, *blooms, *petals))


def rainbow():
    """In the spray from bank to bank."""
    middle, centre, radius, height = WIDTH / 2, 606, 600, 120
    bands = [circle(middle, centre, radius - 6 * index, stroke=colour, stroke_width=7)
             for index, colour in enumerate(_SPECTRUM)]
    ends = linear((0.04, WHITE, 0), (0.22, WHITE, 0.7), (0.5, WHITE, 0.54), (0.78, WHITE, 0.7),
                  (0.96, WHITE, 0), end=(1, 0))
    bow = drawing(WIDTH, height, *bands).blur(1.4)
    glints = [sparkle(size, WHITE).at(*polar(middle, centre, radius - depth, angle))
              for angle, depth, size in ((-17, 4, 20), (-9, 32, 12), (6, 8, 14), (15, 30, 20))]
    return bow.mask(drawing(WIDTH, height, rect(0, 0, WIDTH, height, ends))).draw(*glints)


def bunting():
    def height(x):
        return 4 + 22 * wave(x / WIDTH / 2)

    flags = [path(f"M{x} {height(x):.1f}L{x + 16} {height(x + 16):.1f}L{x + 9 + 2 * wave(x / 90):.1f} "
                  f"{height(x + 8) + 20:.1f}Z", lit(PARTY[index % len(PARTY)]))
             for index, x in enumerate(range(2, WIDTH, 28))]
    cord = "M" + "L".join(f"{x} {height(x):.1f}" for x in range(0, WIDTH + 1, 16))
    return _aloft(drawing(WIDTH, 108, *flags, line(cord, WHITE, 1.4)))
