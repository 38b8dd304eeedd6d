"""Greenery for the scenery. Each function returns markup; `dice` is a seeded `random.Random`."""

from kit import (CREAM, GOLD, GREEN, RED, WHITE, ball, circle, ellipse, group, line, linear, lit, mix, path,
                 polar)


def _planted(x, y, size, *parts, turn=0):
    return group(*parts, transform=f"translate({x:.1f} {y:.1f}) rotate({turn:.0f}) scale({size:.2f})")


def leaf(x, y, length, turn, hue=GREEN):
    blade = path("M0 0C-8 -5 -7 -14 0 -20C7 -14 8 -5 0 0Z", lit(hue), stroke=hue.outline)
    return _planted(x, y, length / 20, blade, line("M0 -2V-14", hue.shade, 0.9), turn=turn)


def pine(x, y, height, colour):
    half = "M0 -100Q6 -84 16 -70L9 -70Q15 -54 25 -42L15 -42Q22 -24 34 -10Q16 -2 0 -4Z"
    return _planted(x, y, height / 100, path(half, colour, stroke=colour, stroke_width=2),
                    path(half, mix(colour, "#c8ffd8", 0.14), transform="scale(-1 1)"))


def bush(x, y, radius, hue, dice):
    """A leafy mound: dark clumps first, then lighter ones towards the light."""
    parts = []
    for reach, shift, tone in ((1, 0, hue.shade), (0.76, 0.14, hue.base),
                               (0.42, 0.34, mix(hue.base, hue.light))):
        centre = x - radius * shift * 0.6, y - radius * shift
        parts.append(circle(*centre, radius * reach * 0.8, tone))
        for angle in range(0, 360, 24):
            spot = polar(*centre, radius * reach * dice.uniform(0.7, 0.86), angle)
            parts.append(ellipse(*spot, radius * 0.15, radius * 0.24, tone, angle + dice.uniform(-30, 30)))
    for _ in range(7):
        spot = polar(x - radius * 0.15, y - radius * 0.25, radius * dice.uniform(0.2, 0.65),
                     dice.uniform(0, 360))
        parts.append(ellipse(*spot, radius * 0.045, radius * 0.1, hue.light, dice.uniform(-60, 60),
                             opacity=0.7))
    return "".join(parts)


def tuft(x, y, height, hue=GREEN, turn=0):
    blades = "M-7 0Q-8 -8 -13 -13Q-6 -11 -3 -5Q-4 -14 0 -20Q3 -13 3 -5Q6 -12 13 -15Q8 -8 7 0Z"
    return _planted(x, y, height / 20, path(blades, linear(hue.light, hue.base, hue.shade)), turn=turn)


def flower(x, y, radius, hue):
    petals = [circle(*polar(0, 0, 6, angle), 4.4, lit(hue), stroke=hue.outline, stroke_width=0.8)
              for angle in range(0, 360, 72)]
    return _planted(x, y, radius / 10, *petals,
                    circle(0, 0, 3.6, ball(GOLD), stroke=GOLD.outline, stroke_width=0.8),
                    turn=x * 7)


def toadstool(x, y, height, turn=0):
    return _planted(
        x, y, height / 30, ellipse(0, 0, 12, 3, GREEN.outline, opacity=0.3),
        path("M-4 -15Q-7 -2 -5 0Q0 2 5 0Q7 -2 4 -15Z", lit(CREAM), stroke=CREAM.outline, stroke_width=1.2),
        path("M-16 -15C-15 -34 15 -34 16 -15Q0 -9 -16 -15Z", ball(RED), stroke=RED.outline, stroke_width=1.3),
        ellipse(-7, -21, 3.4, 2.6, WHITE, -30), circle(3, -25, 2.2, WHITE), circle(8, -18, 2.5, WHITE),
        turn=turn)


def bulrush(x, y, height, turn):
    return _planted(x, y, height / 50, line("M0 0V-50", GREEN.shade, 1.8), line("M0 -32V-44", "#7c4526", 5.5),
                    line("M-1 -36V-44", "#b87848", 1.4), path("M0 0Q2 -20 12 -32Q7 -16 3 0Z", GREEN.base),
                    turn=turn)


def lily_pad(x, y, radius):
    return _planted(x, y, radius / 10, ellipse(0, 1.2, 12, 4, "#115c94", opacity=0.5),
                    path("M0 0L9 -1.6A10 3.6 0 1 0 9.6 1Z", linear("#8fe07a", "#3aa858")))
