"""The course seen from the water: skies, shores and the water itself, at any hour."""

import math
from functools import cache
from pathlib import Path
from random import Random
from typing import NamedTuple

from kit import *

HERE = Path(__file__).parent

FIR = Hue("#6fdc8a", "#27a465", "#177456", "#0d4538")
BLOSSOM = Hue("#ffe3ef", "#ffa6cd", "#e873ab", "#96386b")
SHORE_WIDTH, SHORE_HEIGHT = 540, 300


class Hour(NamedTuple):
    """The light of a time of day. `grade` multiplies the red, green and blue of the land."""

    sky: tuple
    water: tuple
    sun: str
    sun_height: float
    clouds: Hue
    grade: tuple
    dark: bool = False


NOON = Hour(("#1c7fe8", "#5cc4fb", "#d9f8ff"), ("#8ff0ee", "#20b9e6", "#0f62c4"), "#fffbd6", 0.8, SNOW,
            (1, 1, 1))
DAWN = Hour(("#6f9df0", "#f9c3d8", "#fff2c4"), ("#ffeccb", "#6fcbe6", "#3479cf"), "#fff6cf", 0.5,
            Hue("#ffffff", "#fff0ee", "#f7bfd0", WHITE), (1.04, 0.97, 0.95))
DUSK = Hour(("#5b3fa8", "#f4698a", "#ffd06b"), ("#ffc47a", "#c9679f", "#3d3896"), "#fff0a0", 0.36,
            Hue("#ffd9a8", "#ff9f94", "#c9609a", WHITE), (0.98, 0.72, 0.72))
NIGHT = Hour(("#0d1245", "#243588", "#6a62c4"), ("#5563c4", "#203a8f", "#0d1a52"), "#f1f6ff", 0.76,
             Hue("#6f7fd0", "#4a58ad", "#323d8c", WHITE), (0.48, 0.55, 0.86), dark=True)
STORM = Hour(("#2a1f55", "#65449a", "#f08a8a"), ("#b07aa8", "#3f5aa6", "#1a2a66"), "#ffc9a8", 0.1,
             Hue("#8a70bd", "#5c4794", "#3a2c6e", WHITE), (0.66, 0.58, 0.8))


@cache
def landmark(name, size, leaf=GREEN):
    return load(HERE / "landmarks.svg", only=name, leaf=leaf).scale(size / 200)


def stand(name, x, y, size, leaf=GREEN, flip=False):
    """Markup of a landmark with its foot at (x, y)."""
    picture = landmark(name, size, leaf)
    return (picture.flip_x() if flip else picture).at(x, y, (0.5, 1))


def gull(x, y, span):
    wings = "M-10 0Q-5-6 0 0Q5-7 11-2Q5-3 0 3Q-5-2-10 0Z"
    return path(wings, WHITE, stroke=WHITE, stroke_width=0.6,
                transform=f"translate({x} {y}) scale({span / 20})")


def sky(width, height, hour, sun_x=0.22, seed=0):
    random = Random(seed)
    sun_x, sun_y = width * sun_x, height * (1 - hour.sun_height)
    parts = [rect(0, 0, width, height + 2, linear(hour.sky[0], (0.58, hour.sky[1]), hour.sky[2]))]
    if hour.dark:
        parts += [circle(random.uniform(0, width), random.uniform(0, height * 0.8), random.uniform(0.6, 1.7),
                         WHITE, opacity=random.uniform(0.4, 1)) for _ in range(70)]
    else:
        parts.append(rays(width * 1.9, hour.sun, 14).fade(0.34).at(sun_x, sun_y))
    parts += [halo(230, hour.sun).fade(0.5 if hour.dark else 0.9).at(sun_x, sun_y),
              circle(sun_x, sun_y, 27, hour.sun)]
    for index in range(5):
        x = width * ((0.45 + index * 0.41 + seed * 0.13) % 1.1)
        parts.append(cloud(100 + index * 34, index + seed, hour.clouds).fade(0.92)
                     .at(x, height * (0.16 + index * 0.16)))
    return drawing(width, height, *parts)


def water(width, height, hour, seed=0):
    """Open water whose ripples grow towards the viewer."""
    random = Random(seed)
    near, middle, deep = hour.water
    parts = [rect(0, 0, width, height, linear(near, (0.3, middle), deep))]
    for _ in range(int(width * height / 800)):
        depth = random.random() ** 1.7
        x, y = random.uniform(-30, width), depth * height
        length = (12 + y * 0.2) * random.uniform(0.5, 1.4)
        rise = length * 0.09
        colour, opacity = random.choice([(deep, 0.22), (near, 0.3), (near, 0.2), (WHITE, 0.4 - depth * 0.25)])
        parts.append(path(f"M{x:.1f} {y:.1f}q{length * 0.3:.1f} 0 {length / 2:.1f} {-rise:.1f}"
                          f"q{length * 0.2:.1f} {rise:.1f} {length / 2:.1f} {rise:.1f}"
                          f"q{-length / 2:.1f} {rise * 1.3:.1f} {-length:.1f} 0Z", colour, opacity=opacity))
    return drawing(width, height, *parts)


def peak(x, height, width, colour, snow=False):
    """A mountain on the shore line, lit from the left."""
    top = SHORE_HEIGHT - height
    body = path("M-50 100L-31 52L-24 47L-6 5Q0-4 6 5L19 36L26 39L50 100Z",
                linear(colour, mix(colour, "#dff6ff", 0.6)))
    cap = path("M-17 31L-6 5Q0-4 6 5L17 32L10 27L6 38L0 28L-7 37L-10 27Z", WHITE) if snow else ""
    shade = path("M2 0L6 5L19 36L26 39L50 100H12L17 74L4 54L8 36L-1 22Z",
                 linear(("#2c3f9a", 0.3), ("#2c3f9a", 0)))
    return group(body, cap, shade, transform=f"translate({x} {top}) scale({width / 100} {height / 100})")


def hill(x, height, width, hue=GREEN, haze=0.0, trees=0, kinds=(("pine", FIR), ("tree", GREEN)), size=44):
    """A mound on the shore line with trees along its brow; `haze` pushes it into the distance."""
    random = Random(x)

    def brow(across):
        return x + across * width / 2, SHORE_HEIGHT - height * math.cos(across * math.pi / 2) ** 1.3

    outline = polygon_data(brow(step / 20) for step in range(-20, 21))
    spots = [(brow(1.5 * (index + random.random()) / trees - 0.75), random.random())
             for index in range(trees)]
    wood = []
    for (tree_x, tree_y), lower in sorted(spots, key=lambda spot: spot[1]):
        name, leaf = random.choice(kinds)
        foot = tree_y + 5 + lower * (SHORE_HEIGHT - tree_y - 8) * 0.6
        wood.append(stand(name, tree_x, foot, round(size * (0.75 + lower * 0.5)), leaf))
    return shore(path(outline, lit(hue)), *wood).tint("#a8e2f2", haze).body


def skyline(hour, seed=0):
    """Two rows of towers, whose windows light up after dark."""
    random, parts = Random(seed), []
    for tallest, amount in ((190, 0.25), (125, 0.55)):
        x = -10
        while x < SHORE_WIDTH:
            width, height = random.randint(30, 52), random.uniform(0.45, 1) * tallest
            top = SHORE_HEIGHT - height
            wall = mix(hour.sky[1], random.choice([NAVY.base, BLUE.shade, PURPLE.shade]), amount)
            parts += [rect(x + width * 0.25, top - 8, width * 0.5, 10, wall, 2),
                      rect(x, top, width, height, wall, 2),
                      rect(x, top, width * 0.22, height, WHITE, opacity=0.13)]
            if random.random() < 0.3:
                parts.append(line(f"M{x + width / 2} {top:.0f}v-26", wall, 2))
            parts += [rect(left, y, 4.5, 6, "#ffe9a0" if hour is not NOON else WHITE, 1, opacity=amount + 0.2)
                      for left in range(x + 6, x + width - 7, 9)
                      for y in range(int(top) + 8, SHORE_HEIGHT, 12)
                      if random.random() < 0.55]
            x += width + random.randint(-2, 8)
    return "".join(parts)


def quay():
    blocks = "".join(f"M{x} 286v14" for x in range(12, SHORE_WIDTH, 30))
    tyres = [circle(x, 292, 4.5, stroke=SLATE.outline, stroke_width=3) for x in range(27, SHORE_WIDTH, 90)]
    return group(rect(0, 284, SHORE_WIDTH, 16, linear(STEEL.base, STEEL.shade)), line(blocks, SLATE.base, 1),
                 rect(0, 281, SHORE_WIDTH, 4, STEEL.light), *tyres)


def bunting(width, sag, size=16):
    """A string of pennants that hangs between the top corners of its box."""
    hues, count = (RED, YELLOW, TEAL, SNOW, ORANGE, BLUE), int(width / size / 1.25)
    parts = [line(f"M0 0Q{width / 2} {2 * sag} {width} 0", CREAM.light, size / 11)]
    for index in range(count):
        along = (index + 0.5) / count
        hue, slope = hues[index % len(hues)], math.degrees(math.atan(4 * sag * (1 - 2 * along) / width))
        place = f"translate({along * width:.1f} {4 * sag * along * (1 - along):.1f}) rotate({slope:.1f})"
        parts.append(path(f"M{-size / 2} 0h{size}L0 {size * 1.25}Z", lit(hue), stroke=hue.shade,
                          stroke_width=1,
                          transform=place))
    return drawing(width, sag + size * 1.3, *parts)


def firework(x, y, radius, hue):
    streaks = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(x, y, radius * 0.35, angle),
                                                            *polar(x, y, radius * (0.85 - angle % 40 / 90),
                                                                   angle))
                      for angle in range(0, 360, 20))
    sparks = [circle(*polar(x, y, radius, angle), 2, WHITE) for angle in range(0, 360, 20)]
    return group(halo(radius * 3, hue.base).fade(0.6).at(x, y), line(streaks, hue.light, 2.4), *sparks)


def shore(*markup):
    """Land whose water line is the bottom edge."""
    return drawing(SHORE_WIDTH, SHORE_HEIGHT, *markup)


def graded(picture, hour):
    red, green, blue = hour.grade
    matrix = f"{red} 0 0 0 0  0 {green} 0 0 0  0 0 {blue} 0 0  0 0 0 1 0"
    return picture.filtered(f'<feColorMatrix values="{matrix}"/>')


def vista(land, hour, height, horizon, far="", lamps="", sun_x=0.22, seed=0):
    """Sky, a shore and its reflection. `far` and `lamps`, behind and before it, bring their own light."""
    land = shore(far).place(graded(land, hour)).draw(lamps).clip()
    depth = height - horizon
    mirrored = land.flip_y().filtered(
        '<feTurbulence type="fractalNoise" baseFrequency="0.008 0.16" numOctaves="1"/>'
        '<feDisplacementMap in="SourceGraphic" scale="22" xChannelSelector="R" yChannelSelector="G"/>'
        '<feGaussianBlur stdDeviation="2 0.6"/>')
    fading = shore(rect(0, 0, SHORE_WIDTH, 190, linear((WHITE, 0.5), (WHITE, 0))))
    mirrored = mirrored.mask(fading).scale(1, 0.7)
    glitter = ellipse(SHORE_WIDTH * sun_x, horizon + 30, 46, 90, hour.sun, opacity=0.3, filter=blur(16))
    return drawing(SHORE_WIDTH, height, sky(SHORE_WIDTH, horizon, hour, sun_x, seed).body,
                   water(SHORE_WIDTH, depth, hour, seed).at(0, horizon, (0, 0)), glitter,
                   mirrored.at(0, horizon, (0, 0)), land.at(0, horizon, (0, 1)),
                   line(f"M0 {horizon}H{SHORE_WIDTH}", WHITE, 2, opacity=0.6,
                        stroke_dasharray="60 9 24 6 90 14")).clip()
