"""What shows through the water. It stays faint, so that nobody steers round it."""

from kit import (ORANGE, PINK, PURPLE, WHITE, YELLOW, blur, circle, drawing, ellipse, group, line, path,
                 polar)

from .motion import wave
from .organic import lump, rounded, scalloped
from .relief import sketch

_DEEP = "#083c78"
_CORALS = (PINK, PURPLE, ORANGE, YELLOW)


def shoal(x, y, turn, count, dice, colour=_DEEP, opacity=0.17):
    body = "M0 -13Q8 -4 1 8L5 15L0 12L-5 15L-1 8Q-8 -4 0 -13Z"
    fish = [path(body, colour, transform=f"translate({16 * (index - count / 2):.0f} "
                                         f"{dice.uniform(-26, 26):.0f}) scale({dice.uniform(0.6, 1):.1f})")
            for index in range(count)]
    return group(*fish, opacity=opacity, transform=f"translate({x} {y}) rotate({turn})")


def _branch(x, y, length, angle, dice):
    """Path data of a stem that forks until it is short."""
    end = polar(x, y, length, angle)
    forks = [_branch(*end, length * 0.72, angle + side * dice.uniform(22, 40), dice)
             for side in (-1, 1) if length > 6]
    return f"M{x:.1f} {y:.1f}L{end[0]:.1f} {end[1]:.1f}" + "".join(forks)


def _coral(x, y, hue, dice):
    if dice.random() < 0.5:
        return line("".join(_branch(x, y + 10, 10, angle, dice) for angle in (-45, 0, 45)), hue.light, 3.4)
    radius = dice.uniform(10, 15)
    pores = [circle(*polar(x, y, radius * 0.5, angle), 1.8, hue.shade) for angle in range(0, 360, 60)]
    return path(scalloped(x, y, radius, dice), hue.light, stroke=hue.base, stroke_width=2) + "".join(pores)


def reef(x, y, dice):
    """Corals and weed on a bank of sand."""
    weed = [line("M{:.0f} {:.0f}q-6 -7 0 -13t0 -13m6 26q6 -6 2 -11t3 -11".format(*spot), "#0b8f6a", 3)
            for spot in lump(x, y + 12, 38, dice, 5)]
    corals = [_coral(x + 17 * wave(step * 0.4, dice.random() / 5), y + 19 * step, _CORALS[step % 4], dice)
              for step in range(-2, 3)]
    return (ellipse(x, y, 58, 92, "#c8ffe0", opacity=0.4, filter=blur(14))
            + group(path(rounded(lump(x + 3, y + 6, 42, dice)), "#0a8fae", filter=blur(5)), *weed, *corals,
                    opacity=0.46))


def turtle(x, y, turn):
    return sketch("things/turtle").rotate(turn).shadow(8, 14, 3, 0.5, _DEEP).fade(0.42).at(x, y)


def _silhouette(half, x, y, turn, size):
    """A creature far down, from the path data of its right half, head up."""
    shape = drawing(0, 0, path(half, _DEEP, stroke=_DEEP), path(half, _DEEP, transform="scale(-1 1)"))
    return group(shape.scale(size).rotate(turn).at(x, y), opacity=0.22, filter=blur(1.2))


def ray(x, y, turn):
    return _silhouette("M0 -20L6 -27L9 -19Q28 -14 44 8Q20 4 8 22L2 26L0 62Z", x, y, turn, 1)


def whale(x, y, turn, size):
    return _silhouette("M0 -60Q22 -58 22 -24Q40 -14 44 6Q30 2 20 -6Q15 24 5 44Q22 46 28 64Q10 64 0 56Z",
                       x, y, turn, size)


def jellyfish(x, y, turn):
    arms = "".join(f"M{across} 2q-4 7 0 13t0 13" for across in (-8, -3, 3, 8))
    return group(line(arms, PINK.light, 1.6), path("M-14 3Q-14 -15 0 -15T14 3Q0 8 -14 3Z", PINK.light),
                 line("M-9 -4Q-8 -10 -2 -11", WHITE, 2), opacity=0.36,
                 transform=f"translate({x} {y}) rotate({turn})")
