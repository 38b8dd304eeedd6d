"""Plants, stones and other small things, and the planting of them in a landscape."""

import random
from functools import cache
from pathlib import Path

from kit import *

HERE = Path(__file__).parent
_FOOT = (0.5, 116 / 120)

LEAF = Hue("#c4f56c", "#5fc636", "#2b9238", "#17552a")
FIR = Hue("#6fdc8c", "#27a566", "#14704f", "#0b4034")
MOSS = Hue("#9fd070", "#4f9a52", "#2b6648", "#143a30")
SANDSTONE = Hue("#ffcf94", "#e8945a", "#b95e3e", "#73331f")
BASALT = Hue("#8a6274", "#553a52", "#35233c", "#1a0f20")


def _foliage(puffs, hue):
    """Overlapping clumps of leaves, each given as (x, y, radius), from back to front."""
    chance = random.Random(len(puffs))

    def lobes(x, y, radius, fill, spread=0):
        rim = (circle(*polar(x, y, radius * 0.72, angle + x * 7), radius * 0.34 + spread, fill)
               for angle in range(0, 360, 40))
        return circle(x, y, radius * 0.8, fill) + "".join(rim)

    markup = [lobes(*puff, hue.outline, 1.4) for puff in puffs]
    for x, y, radius in puffs:
        light = radial(hue.light, (0.55, hue.base), hue.shade, centre=(x - radius * 0.4, y - radius * 0.7),
                       radius=radius * 1.7, absolute=True)
        markup += [lobes(x, y, radius, hue.shade), lobes(x - 0.5, y - 1.2, radius * 0.93, light)]
        for _ in range(6):
            leaf_x, leaf_y = polar(x, y, radius * chance.uniform(0.2, 0.7), chance.uniform(0, 360))
            markup.append(ellipse(leaf_x, leaf_y, 2.2, 1.1, hue.light if leaf_y < y else hue.shade,
                                  chance.uniform(-60, -10), opacity=0.75))
    return drawing(120, 120, *markup)


@cache
def thing(name, hue):
    """A group of scenery.svg, or one of the things that are put together here."""
    if name == "tree":
        crown = [(60, 24, 22), (36, 36, 19), (85, 36, 19), (22, 56, 16), (99, 56, 15), (46, 56, 19),
                 (76, 56, 19), (60, 42, 17)]
        return thing("trunk", hue).place(_foliage(crown, hue))
    if name == "bush":
        return _foliage([(58, 80, 24), (28, 97, 19), (92, 97, 19), (60, 100, 18)], hue)
    if name == "snowy pine":
        return thing("pine", hue).place(thing("snowcap", hue))
    if name == "pad":
        return load(HERE / "scenery.svg", only="lily", hide="blossom", hue=hue)
    if name == "cloud":
        return cloud(120, 1, hue)
    return load(HERE / "scenery.svg", only=name, hue=hue)


def plant(name, hue, *spots):
    """Markup for the thing standing at each (x, y, size); a negative size mirrors it."""
    picture = thing(name, hue)
    return "".join((picture.flip_x() if size < 0 else picture).scale(abs(size) / 120).at(x, y, _FOOT)
                   for x, y, size in spots)


def grounded(name, hue, *spots):
    """As `plant`, with a shadow on the ground."""
    shade = radial((SHADOW, 0.3), (0.6, SHADOW, 0.2), (1, SHADOW, 0))
    shadows = (ellipse(x + abs(size) * 0.06, y, abs(size) * 0.46, abs(size) * 0.09, shade)
               for x, y, size in spots)
    return "".join(shadows) + plant(name, hue, *spots)


def scatter(seed, count, box, sizes):
    """Spots (x, y, size) within the box (left, top, right, bottom), the same for the same seed."""
    chance = random.Random(seed)
    left, top, right, bottom = box
    spots = [(chance.uniform(left, right), chance.uniform(top, bottom), chance.uniform(*sizes))
             for _ in range(count)]
    return sorted(spots, key=lambda spot: spot[1])


def specks(colour, spots, opacity=0.9):
    """Snow, embers or far stars."""
    return group(*(circle(*spot, colour) for spot in spots), opacity=opacity)


def strew(picture, spots):
    """Markup for a copy of the picture centred on each spot."""
    return "".join(picture.fit(size).at(x, y) for x, y, size in spots)
