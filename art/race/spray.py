"""White water. Each picture is laid out for the place on the boat at which the game hangs it."""

from random import Random

from kit import WHITE, circle, define, drawing, ellipse, group, line, linear, path, polar

from .boats import ENGINE_OFFSET
from .motion import ease_out

# Runs neighbouring drops together and shades the result's lower edge.
_FROTH = define(
    "filter", 'x="-20%" y="-20%" width="140%" height="140%" color-interpolation-filters="sRGB"',
    '<feGaussianBlur stdDeviation="1.4"/>'
    '<feColorMatrix values="0 0 0 0 0.66  0 0 0 0 0.9  0 0 0 0 1  0 0 0 9 -3.6" result="mass"/>'
    '<feOffset dx="-1" dy="-2.5"/><feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/>'
    '<feComposite in2="mass" operator="atop"/>')


def froth(drops, **style):
    """Markup for foam made of (x, y, radius) drops."""
    return group(*(ellipse(x, y, max(0, radius), max(0, radius) * 1.25, WHITE) for x, y, radius in drops),
                 filter=_FROTH, **style)


def stream(time, count, seed):
    """For each of `count` particles in an endless flow: its age, 0 to 1, and two quirks, -1 to 1."""
    dice = Random(seed)
    for index in range(count):
        yield (index / count + time) % 1, dice.uniform(-1, 1), dice.uniform(-1, 1)


def fading(picture, start):
    """Fades the picture out from the fraction `start` of its height to its lower edge."""
    veil = path(f"M0 0H{picture.width}V{picture.height}H0Z", linear((start, WHITE, 1), (1, WHITE, 0)))
    return picture.mask(drawing(picture.width, picture.height, veil))


def wake(time):
    """The long spreading trail."""
    middle, drops, streaks = 76, [], []
    for side in (-1, 1):
        for age, drift, size in stream(time, 34, side + 2):
            drops.append((middle + side * (31 + 30 * age) + drift * (2 + 6 * age), 10 + 196 * age,
                          (5.5 + 2 * size) * (1 - 0.6 * age)))
        for age, drift, size in stream(time, 26, side + 6):
            drops.append((middle + side * ENGINE_OFFSET * (1 - 0.6 * age) + drift * (3 + 15 * age),
                          20 + 180 * age, (7 + 3 * size) * (1 - 0.75 * age)))
    for age, drift, size in stream(time, 14, 9):
        x = middle + drift * (24 + 26 * age)
        streaks.append(line(f"M{x:.1f} {20 + 170 * age:.1f}l{drift * 3:.1f} {22 + 9 * size:.1f}", WHITE, 1.8))
    churned = path(f"M{middle - 32} 8h64l30 204h-124Z", "#c9f6ff", opacity=0.42)
    return fading(drawing(148, 212, churned, group(*streaks, opacity=0.7), froth(drops)), 0.3)


def bow_wave(time):
    """The two sheets of water that the bow throws aside."""
    middle, drops, sheets = 71, [], []
    for side in (-1, 1):
        sheets.append(path(f"M{middle} 12q{side * 44} 22 {side * 56} 130l{side * -30} 20Z", "#d9f8ff",
                           opacity=0.4))
        for age, drift, size in stream(time, 40, side + 12):
            reach = 5 + 40 * (1 - (1 - age) ** 2.4)
            drops.append((middle + side * (reach + drift * (1 + 4 * age)), 14 + 146 * age,
                          (4.6 + 1.6 * size) * (1.1 - 1.9 * (age - 0.4) ** 2)))
        for age, drift, size in stream(time, 13, side + 16):
            drops.append((middle + side * (24 + 36 * ease_out(age) + 6 * drift), 34 + 110 * age,
                          2.4 + 0.7 * size))
    return fading(drawing(144, 170, *sheets, froth(drops)), 0.65)


def churn(time):
    """The boil behind the two screws."""
    drops = [(48 + side * ENGINE_OFFSET + drift * (4 + 11 * age), 14 + 50 * age,
              (8 + 3 * size) * (1 - age ** 2))
             for side in (-1, 1) for age, drift, size in stream(time, 12, side + 22)]
    return drawing(92, 80, froth(drops))


def splash(time):
    """The crown of water that a jump leaves behind. The boat is 132 above the middle."""
    dice, spread = Random(3), ease_out(time)
    x, y = 104, 118 + 190 * time ** 1.6
    drops = []
    for angle in range(0, 360, 9):
        reach = 38 + 26 * spread + dice.uniform(-3, 3)
        drops.append((*polar(x, y, reach, angle), dice.uniform(6, 11) * (1 - 0.8 * time)))
        drops.append((*polar(x, y, reach + dice.uniform(8, 30) * spread, angle + 4),
                      dice.uniform(2, 5) * (1 - 0.4 * time)))
    pool = circle(x, y, 38 + 26 * spread, "#d9f8ff", opacity=0.55 * (1 - time))
    return drawing(220, 440, pool, froth(drops, opacity=min(1.0, 2.2 * (1 - time))))
