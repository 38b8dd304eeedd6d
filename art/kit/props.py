"""Small things that both games show. `size` is the side of a square box unless it says otherwise."""

import math
from pathlib import Path

from .paint import ball, linear, lit, radial
from .palette import GOLD, SKY, SNOW, WHITE, YELLOW, mix
from .picture import drawing, load
from .shapes import circle, ellipse, line, path, polar, polygon_data, rect, star_data

_HERE = Path(__file__).parent


def halo(size, colour=WHITE):
    """A soft round light, also a good particle."""
    fading = radial(colour, (0.3, colour, 0.65), (0.65, colour, 0.18), (1, colour, 0))
    return drawing(size, size, circle(size / 2, size / 2, size / 2, fading))


def sparkle(size, colour=YELLOW.light):
    glint = drawing(100, 100, path("M50 2Q55 45 98 50Q55 55 50 98Q45 55 2 50Q45 45 50 2Z",
                                   radial((0.3, WHITE), (0.9, colour))))
    return glint.behind(glint.zoom(0.5).rotate(45).fade(0.8)).behind(halo(84, colour).fade(0.8)).fit(size)


def rays(size, colour=YELLOW.light, count=12):
    """A sunburst that fades outwards, for behind a prize."""
    step = 360 / count
    beams = "".join(polygon_data([(50, 50), polar(50, 50, 52, (beam - 0.25) * step),
                                  polar(50, 50, 52, (beam + 0.25) * step)]) for beam in range(count))
    fading = radial((colour, 0.95), (colour, 0.5), (colour, 0), centre=(50, 50), radius=50, absolute=True)
    return drawing(100, 100, path(beams, fading)).place(halo(64, colour)).fit(size)


def star(size, hue=GOLD):
    """A plump rating star; in SLATE it is one not yet earned."""
    shape = star_data(50, 53, 40, 22)
    face = linear(hue.light, (0.55, hue.base), hue.shade, start=(35, 5), end=(62, 105), absolute=True)
    facets = [path(polygon_data([(50, 53), polar(50, 53, 40, tip), polar(50, 53, 22, tip + side)]), tone, opacity=0.5)
              for tip in range(0, 360, 72) for side, tone in ((36, hue.shade), (-36, hue.light))]
    return drawing(100, 100, line(shape, hue.outline, 18), path(shape, face, stroke=face, stroke_width=10), *facets,
                   line("M38 31L48 15M14 40L27 37", WHITE, 3.6, opacity=0.8)).fit(size)


def coin(size, turn=0, hue=GOLD):
    """A coin, turned by `turn` degrees about its upright axis."""
    emblem = star_data(50, 51.5, 21, 11)
    face = drawing(
        100, 100, circle(50, 50, 44, lit(hue)),
        circle(50, 50, 33, linear(mix(hue.base, hue.shade, 0.65), hue.base), stroke=linear(hue.shade, hue.light),
               stroke_width=3.5),
        path(emblem, hue.shade, stroke=mix(hue.shade, hue.outline, 0.3), stroke_width=6, transform="translate(1 2.5)"),
        path(emblem, hue.light, stroke=hue.light, stroke_width=5),
        line("M13.5 39A38 38 0 0 1 36 14.5", WHITE, 4.5, opacity=0.9))
    narrow = max(0.04, abs(math.cos(math.radians(turn))))
    depth = 7 * math.sin(math.radians(turn % 180)) * (1 if turn % 180 <= 90 else -1)
    left, right, radius = 50 - abs(depth), 50 + abs(depth), 44 * narrow
    side = f"M{left:g} 6H{right:g}A{radius:g} 44 0 0 1 {right:g} 94H{left:g}A{radius:g} 44 0 0 1 {left:g} 6Z"
    return (drawing(100, 100, line(side, hue.outline, 9), path(side, linear(hue.base, hue.shade, hue.shade)))
            .place(face.zoom(narrow, 1), 50 - depth).fit(size))


def gem(size, hue=SKY):
    return load(_HERE / "gem.svg", hue=hue).place(sparkle(32, WHITE), 29, 27).fit(size)


def padlock(size, hue=GOLD, opened=False):
    return load(_HERE / "padlock.svg", hue=hue, body=lit(hue), swing=-24 if opened else 0).fit(size)


def hand(size):
    """A glove pointing up; its fingertip is at (0.39, 0.04) of the box."""
    return load(_HERE / "hand.svg").shadow(1, 2, 1.2).fit(size)


_CLOUD_PUFFS = [
    [(36, 72, 24), (70, 52, 30), (112, 42, 38), (150, 62, 26), (172, 76, 20)],
    [(28, 76, 20), (66, 46, 38), (112, 56, 28), (142, 56, 24), (170, 72, 24)],
    [(26, 80, 16), (56, 68, 22), (94, 58, 27), (134, 54, 32), (172, 76, 20)],
]


def cloud(width, variant=0, hue=SNOW):
    """One of three clouds, half as high as wide."""
    puffs = _CLOUD_PUFFS[variant % len(_CLOUD_PUFFS)]
    shape = "".join(circle(*puff, hue.shade) for puff in puffs)
    shape += rect(puffs[0][0], 66, puffs[-1][0] - puffs[0][0], 30, hue.shade)
    light = linear(hue.light, (0.55, hue.base), hue.shade, start=(0, 10), end=(0, 104), absolute=True)
    tops = [circle(x - 2, y - 4, radius - 1, light) for x, y, radius in puffs]
    return drawing(200, 100, shape, ellipse(100, 68, 60, 18, light), *tops).clip(shape).scale(width / 200)


def badge(size, hue=GOLD, points=12):
    """A scalloped seal to carry a number, a word or an icon."""
    shape = star_data(50, 50, 43, 37, points)
    return drawing(100, 100, line(shape, hue.outline, 12), path(shape, lit(hue), stroke=lit(hue), stroke_width=5),
                   circle(50, 50, 31, ball(hue), stroke=linear(hue.shade, hue.light), stroke_width=3)).fit(size)
