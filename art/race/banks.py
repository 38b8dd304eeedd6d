"""What is scattered along the river and the beach.

A piece is drawn for the left bank, with x counted from the water tile's edge; the lanes begin at 116.
"""

from random import Random

from kit import (BLUE, CREAM, ORANGE, PINK, RED, TEAL, WHITE, YELLOW, Hue, circle, drawing, ellipse, group,
                 line, linear, mix, path, polar, polygon_data, rect)

from . import plants
from .organic import rounded
from .relief import BODY, TRIM, sketch, solid
from .spray import froth, stream
from .water import GRASS

GRANITE = Hue("#dcd6d2", "#a39cab", "#6c688a", "#38365a")
SANDSTONE = Hue("#f7cf94", "#d19558", "#965c42", "#512a24")
_CLIFF_HEIGHT = 26


def _headland(top, bottom, reach, dice, step=30):
    """The corners of a piece of land that swells out from the tile's edge."""
    count = round((bottom - top) / step)
    edge = [(reach * (1 - abs(2 * index / count - 1) ** 4.5) + dice.uniform(-6, 3),
             top + (bottom - top) * index / count) for index in range(count + 1)]
    return [(-20, top), *edge, (-20, bottom)]


def _plateau(corners, stone, turf, dice):
    """A grassy top on a faceted cliff."""
    foot = [(x + 13, y + _CLIFF_HEIGHT) for x, y in corners]
    faces = []
    for index in range(1, len(corners) - 1):
        face = [corners[index], corners[index + 1], foot[index + 1], foot[index]]
        tone = mix(stone.base, stone.light if index % 2 else stone.shade, dice.uniform(0.2, 0.9))
        faces.append(path(polygon_data(face), tone, stroke=stone.shade, stroke_width=0.8))
    lawn = path(rounded((x + 2, y + 2) for x, y in corners),
                linear(mix(turf, "#1c7a3a", 0.4), turf, end=(1, 0)))
    return solid(*faces, path(polygon_data(corners), stone.light)) + solid(lawn, finish=TRIM)


def _peak(x, y, size, stone, cap):
    return sketch("things/peak", stone=stone, cap=cap).scale(size / 100).at(x, y)


def _surf(corners, dice):
    drops = [(ax + (bx - ax) * along + 13, ay + (by - ay) * along + _CLIFF_HEIGHT, dice.uniform(3, 6))
             for (ax, ay), (bx, by) in zip(corners, corners[1:]) for along in (0, 0.25, 0.5, 0.75) if ax > 72]
    return froth(drops)


def mountain(variant):
    """One of three, 130 by 570: a ridge of peaks on a cliff."""
    dice = Random(variant + 20)
    stone, cap = ((GRANITE, WHITE), (SANDSTONE, GRASS), (GRANITE, GRASS))[variant]
    cliff = _headland(40, 530, 103, dice)
    meadow = [plants.tuft(dice.uniform(74, 94), y, "#3f9f36") if y % 3 else
              plants.flower(dice.uniform(76, 92), y, 4.5, WHITE) for y in range(150, 460, 19)]
    ridge = [_peak(x + dice.uniform(-4, 4), y, size, stone, cap)
             for x, y, size in ((34, 58, 104), (68, 100, 100), (22, 170, 110), (66, 258, 84), (20, 330, 110),
                                (66, 408, 84), (24, 480, 104), (74, 506, 70))]
    return drawing(130, 570, _surf(cliff, dice), _plateau(cliff, stone, "#93d84e", dice), *meadow, *ridge)


def waterfall(time):
    """A brook that tumbles over a cliff into the river, 150 by 340."""
    dice = Random(30)
    ledge = [(-10, 30), (50, 44), (98, 84), (118, 130), (114, 166), (98, 176), (56, 182), (30, 196),
             (-10, 200)]
    face = [path(polygon_data([start, end, (end[0] + 2, end[1] + 70), (start[0] + 2, start[1] + 70)]),
                 linear(tone, GRANITE.shade), stroke=GRANITE.outline, stroke_width=0.8)
            for start, end, tone in zip(ledge[3:], ledge[4:], (GRANITE.base, GRANITE.light) * 3)]
    lawn = path(polygon_data(ledge), GRASS, stroke=GRASS, stroke_width=5)
    brook = path("M-5 92Q100 84 102 172L106 252H54L56 182Q56 140 -5 138Z",
                 linear("#1fa9d8", (0.5, "#4fd0f0"), (0.56, "#d6fbff"), (0.66, "#3fb6ea"), "#c9f6ff"),
                 stroke="#1d5f8e", stroke_width=1.5)
    threads = [line(f"M-5 {115 - 17 * lane:.0f}Q{78 + 18 * lane:.0f} {112 - 20 * lane:.0f} "
                    f"{79 + 18 * lane:.0f} 178L{80 + 21 * lane:.0f} 250", WHITE, 2.4,
                    stroke_dasharray="20 22", stroke_dashoffset=-42 * time + 70 * lane, opacity=0.85)
               for lane in (-1, -0.5, 0, 0.5, 1)]
    boil = [(82 + across * (26 + 10 * age), 252 + 20 * age * (lift + 0.4), 8 * (1 - age) + 1.5)
            for age, across, lift in stream(time, 30, 1)]
    pool = path("M124 250Q134 300 104 312Q50 318 40 280Q36 250 60 240Z",
                linear("#1fa9d8", "#6fe0e0", end=(1, 0)))
    rings = [ellipse(84, 270, 26 + 14 * age, 18 + 16 * age, stroke=WHITE, stroke_width=2, opacity=1 - age)
             for age, _, _ in stream(time, 2, 0)]
    stones = [plants.pebble(x, y, radius, dice) for x, y, radius in (
        (106, 168, 8), (52, 180, 8), (42, 268, 10), (46, 290, 8), (60, 306, 10), (80, 313, 7), (96, 314, 9))]
    return drawing(150, 340, pool, solid(*face), solid(lawn), brook, *threads, *rings, froth(boil), *stones,
                   _peak(44, 50, 88, GRANITE, WHITE), plants.pine(56).at(92, 84),
                   plants.tree(56, plants.LEAF, dice).at(22, 168))


def parasol(x, y, radius, hue):
    gores = [path(polygon_data([(x, y - 3), polar(x, y, radius, angle), polar(x, y, radius, angle + 36)]),
                  hue.base if angle % 72 else WHITE) for angle in range(0, 360, 36)]
    return (circle(x + 6, y + 10, radius * 0.92, "#3a2a50", opacity=0.2) + solid(*gores, finish=BODY)
            + solid(circle(x, y - 3, 3, YELLOW.base), finish=TRIM))


def _towel(x, y, hue):
    stripes = [rect(x - 13, y + down, 26, 4, WHITE) for down in (-17, -9, 9, 17)]
    return solid(group(rect(x - 13, y - 22, 26, 48, hue.base, 2), *stripes, transform=f"rotate(-14 {x} {y})"),
                 finish=TRIM)


def _beach_ball(x, y):
    return solid(circle(x, y, 8, WHITE), path(f"M{x} {y}v-8a8 8 0 0 1 7 4Z", RED.base),
                 path(f"M{x} {y}l7 4a8 8 0 0 1 -7 4Z", BLUE.base),
                 path(f"M{x} {y}l-7 4a8 8 0 0 1 0 -8Z", YELLOW.base), finish=TRIM)


def beach(variant):
    """One of three sets of holiday things, 120 by 310, for the sand of the tile's own shore.

    The game strews starfish on the gap in its lower half.
    """
    crab = sketch("things/crab")
    return drawing(120, 310, *(
        [_towel(82, 84, BLUE), parasol(70, 44, 28, RED), _beach_ball(90, 136), crab.at(84, 268)],
        [sketch("things/hut", hue=TEAL).at(66, 44), sketch("things/castle").at(76, 128),
         _towel(80, 266, PINK)],
        [sketch("things/surfboards").at(74, 52), parasol(68, 130, 26, ORANGE),
         sketch("things/dinghy", hue=RED).rotate(24).at(86, 268)],
    )[variant])


def pebbles():
    dice, chalk = Random(8), CREAM._replace(base="#e6dccb", shade="#b3a698")
    return drawing(44, 40, *(plants.pebble(x, y, radius, dice, chalk)
                             for x, y, radius in ((18, 16, 11), (31, 24, 7), (15, 29, 5))))
