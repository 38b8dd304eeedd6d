"""The three water tiles, which repeat from top to bottom, with the shores that run along them."""

from random import Random

from kit import (CREAM, PINK, SKY, WHITE, YELLOW, blur, circle, define, drawing, ellipse, group,
                 linear, path, polygon_data, rect, sparkle)

from . import plants, seabed
from .motion import wave
from .organic import lump, rounded

WIDTH, HEIGHT = 640, 960
SAND, WET_SAND, LAGOON = "#ffe9ae", "#e9c88a", "#8ff0dc"
GRASS = "#7ccb45"


def repeating(*markup, width=WIDTH):
    """A tile on which what leaves at the bottom comes in at the top.

    Filters see nothing beyond the surface that they draw on, and no surface is larger than the picture.
    So each half of the tile is cut from a pattern that overlaps the other half.
    """
    def half(top):
        copies = "".join(group(*markup, transform=f"translate(0 {margin - top + turn * HEIGHT})")
                         for turn in (-1, 0, 1))
        box = f'y="{top - margin}" width="{width}" height="{HEIGHT // 2 + 2 * margin}"'
        return rect(0, top, width, HEIGHT // 2,
                    define("pattern", f'patternUnits="userSpaceOnUse" {box}', copies))

    margin = 96
    return drawing(width, HEIGHT, half(0), half(HEIGHT // 2))


def _nearer_part(polygon, own, other):
    """What lies of the polygon nearer to the point `own` than to `other`."""
    def lead(point):
        return abs(point - other) ** 2 - abs(point - own) ** 2

    kept = []
    for start, end in zip(polygon, polygon[1:] + polygon[:1]):
        if lead(start) >= 0:
            kept.append(start)
        if (lead(start) >= 0) != (lead(end) >= 0):
            kept.append(start + (end - start) * lead(start) / (lead(start) - lead(end)))
    return kept


def _cells(size, stretch, dice):
    """Wavy cells that fill the tile, as lists of corners; the net between them is the play of light."""
    period = HEIGHT / stretch
    rows = round(period / size)
    seeds = [complex((column + dice.random()) * size, (row + dice.random()) * period / rows)
             for column in range(-1, WIDTH // size + 2) for row in range(rows)]
    around = [seed + turn * period * 1j for seed in seeds for turn in (-1, 0, 1)]
    for seed in seeds:
        cell = [seed + 2 * size * 1j ** corner for corner in range(4)]
        for other in around:
            if 0 < abs(other - seed) < 3 * size:
                cell = _nearer_part(cell, seed, other)
        edge = [start + (end - start) * along for start, end in zip(cell, cell[1:] + cell[:1])
                for along in (0, 0.28, 0.72)]
        edge = [point + (seed - point) / abs(seed - point) * 1.3 for point in edge]
        yield [(point.real + 6 * wave(point.imag / period * 9, point.real / 210),
                point.imag * stretch + 6 * wave(point.real / 83, point.imag / period * 4)) for point in edge]


def _surface(tones, bed, size, stretch, light, dice):
    """Water over the markup `bed`: `tones` from shore to middle, a net of light as strong as `light`."""
    depth = linear(*tones, *((1 - offset, colour) for offset, colour in reversed(tones)), end=(1, 0))
    clouds = [ellipse(dice.uniform(130, 510), y, dice.uniform(60, 110), dice.uniform(60, 120),
                      dice.choice(("#0a3f9a", "#7ff5ee")), opacity=0.16, filter=blur(18))
              for y in range(0, HEIGHT, 80)]
    cells = [rounded(cell) for cell in _cells(size, stretch, dice)]
    holes = "".join(group(path("".join(cells), "#000"), transform=f"translate(0 {turn * HEIGHT})")
                    for turn in (-1, 0, 1))
    net = rect(0, 0, WIDTH, HEIGHT, WHITE, mask=define("mask", "", rect(0, 0, WIDTH, HEIGHT, WHITE) + holes))
    facets = [path(cell, WHITE, opacity=dice.uniform(0, light * 0.3)) for cell in cells]
    glints = []
    for y in range(0, HEIGHT, 32):
        x, span = dice.uniform(110, 500), dice.uniform(7, 13)
        glints.append(path(f"M{x:.0f} {y}q{span:.0f} 5 {2 * span:.0f} -3q{span:.0f} 8 {2 * span:.0f} 3"
                           f"q{-span:.0f} 9 {-2 * span:.0f} 1q{-span:.0f} 8 {-2 * span:.0f} -1Z", WHITE,
                           opacity=dice.uniform(0.12, 0.4)))
        if y % 96 == 0:
            glints.append(sparkle(dice.uniform(8, 15), WHITE).fade(0.7).at(dice.uniform(110, 530), y))
    water = drawing(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, depth))
    return water.place(repeating(*clouds, *bed, *facets, *glints)).draw(group(net, opacity=light))


def _shore(reach, seed):
    """How far the land reaches in from the tile's edge, as a function of y."""
    return lambda y: (reach + 5 * wave(2 * y / HEIGHT, seed * 0.3) + 3.5 * wave(5 * y / HEIGHT, seed * 0.7)
                      + 1.5 * wave(13 * y / HEIGHT, seed * 0.1))


def _land(shore, beyond, colour, ruffle=0.0, **style):
    """The strip from the tile's edge to `beyond` the shore, long enough to need no repeating."""
    edge = [(shore(y) + beyond + ruffle * abs(wave(y / 64, beyond / 7)), y)
            for y in range(-20, HEIGHT + 21, 2)]
    return path(polygon_data([(-5, -20), *edge, (-5, HEIGHT + 20)]), colour, **style)


def _with_banks(water, bank):
    return water.place(bank(1), 0, 0, (0, 0)).place(bank(2).flip_x(), WIDTH, 0, (1, 0))


def _meadow(seed):
    dice, shore = Random(seed), _shore(95, seed)
    ground = drawing(
        160, HEIGHT, _land(shore, 22, "#9ff5e2", 6, opacity=0.22), _land(shore, 9, WHITE, 4, opacity=0.35),
        _land(shore, 5, WHITE, 3), _land(shore, 3, "#a9763f", stroke="#6b4226", stroke_width=1.4),
        _land(shore, -1, "#e3bd7a"), _land(shore, -9, "#2f8a34", 5), _land(shore, -12, GRASS, 5))
    growth = [path(rounded(lump(dice.uniform(10, 48), y, 20, dice)), "#a3e055", opacity=0.6)
              for y in range(0, HEIGHT, 48)]
    for y in range(0, HEIGHT, 16):
        x = dice.uniform(20, shore(y) - 18)
        growth.append(plants.tuft(x, y, "#3f9f36") if dice.random() < 0.6 else
                      plants.flower(x, y, 4.5, dice.choice((WHITE, "#ffb9db", "#ffe45c"))))
    for y in range(20, HEIGHT, 80):
        y += dice.uniform(-20, 20)
        for _ in range(2):
            y += 15
            growth.append(plants.lily(shore(y) + dice.uniform(13, 19), y, dice.uniform(7, 11), dice)
                          if int(y / 130) % 3 == 0 else plants.pebble(shore(y), y, dice.uniform(3, 7), dice))
    for y in range(0, HEIGHT, 48):
        hue = dice.choice((plants.LEAF, plants.DARK_LEAF))
        crown = plants.tree(dice.uniform(58, 78), hue, dice) if y % 240 else plants.pine(84)
        growth.append(crown.at(dice.uniform(40, 56) if y % 96 else dice.uniform(2, 16), y))
    return ground.place(repeating(*growth, width=160))


def _strand(seed):
    dice, shore = Random(seed), _shore(93, seed + 3)
    ground = drawing(
        160, HEIGHT,
        _land(shore, 24, WHITE, 9, fill_opacity=0.14, stroke=WHITE, stroke_opacity=0.45, stroke_width=1.5),
        _land(shore, 10, "#d6fbe8", 6, opacity=0.7), _land(shore, 4, WHITE, 6), _land(shore, 0, WET_SAND, 3),
        _land(shore, -8, SAND), _land(shore, -50, "#f3d592", 9), _land(shore, -58, "#3f9f36", 7),
        _land(shore, -61, GRASS, 7))
    litter = [circle(dice.uniform(46, shore(y) - 10), y, dice.uniform(0.7, 1.5), WET_SAND)
              for y in range(0, HEIGHT, 4)]
    for y in range(0, HEIGHT, 120):
        litter += [plants.shell(shore(y) - dice.uniform(14, 26), y + dice.uniform(0, 40),
                                dice.choice((PINK, CREAM, YELLOW))),
                   plants.tuft(dice.uniform(52, 66), y + 14, "#7fae3c", 9),
                   plants.tree(dice.uniform(50, 64), plants.DARK_LEAF, dice, PINK.light).at(10, y + 14)]
    for y in range(0, HEIGHT, 120):
        palm = plants.palm(dice.uniform(84, 106)).rotate(dice.uniform(-25, 25))
        litter.append(palm.at(dice.uniform(14, 26) + y % 240 / 6, y + dice.uniform(60, 90)))
    return ground.place(repeating(*litter, width=160))


def river():
    dice = Random(1)
    bed = [seabed.shoal(190, 250, 20, 3, dice), seabed.shoal(440, 720, -15, 4, dice)]
    tones = ((0.12, "#3fcfd0"), (0.24, "#1fa9d8"), (0.5, "#1789d2"))
    return _with_banks(_surface(tones, bed, 62, 1.5, 0.15, dice), _meadow)


def lagoon():
    """The beach stage, and the background of the menus."""
    dice = Random(2)
    bed = [seabed.reef(x, y, dice) for x, y in ((150, 120), (492, 330), (164, 590), (478, 830))]
    bed += [seabed.turtle(372, 140, -35), seabed.ray(290, 740, 25), seabed.shoal(400, 560, -30, 5, dice),
            seabed.shoal(240, 360, 40, 5, dice, YELLOW.light, 0.4)]
    tones = ((0.13, LAGOON), (0.24, "#2ccfd4"), (0.5, "#0ea8d2"))
    return _with_banks(_surface(tones, bed, 54, 1, 0.2, dice), _strand)


def harbour():
    dice = Random(3)
    bed = [seabed.whale(290, 300, 18, 2.1), seabed.whale(410, 390, 10, 0.9),
           seabed.shoal(390, 700, -25, 7, dice, SKY.light, 0.25), seabed.shoal(230, 880, 30, 4, dice),
           *(seabed.jellyfish(*spot) for spot in ((160, 600, 15), (196, 650, -10), (474, 110, -20)))]
    tones = ((0.14, "#1a6cb4"), (0.26, "#2189d0"), (0.5, "#2a9be0"))
    return _surface(tones, bed, 76, 0.7, 0.15, dice)
