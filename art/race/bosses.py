"""The three flying bosses, who face down the river at the player."""

from typing import NamedTuple

from kit import GOLD, LIME, ORANGE, SKY, STEEL, WHITE, Hue, ball, circle, drawing, group, line, path

from .motion import wave
from .relief import sketch, solid


class Boss(NamedTuple):
    drawing: str
    rotor: tuple  # The right rotor's distance from the middle, its y and its radius.
    tips: Hue


BOSSES = [Boss("crab", (128, 58, 46), GOLD), Boss("manta", (108, 84, 32), SKY),
          Boss("kraken", (136, 66, 40), LIME)]


def _rotor(radius, tips, time):
    blade = (path("M0 0L-32 -35A47 47 0 0 1 8 -46Z", WHITE, opacity=0.28)
             + path("M-2 0L-6 -42Q1 -50 8 -42L3 0Z", STEEL.light, stroke=STEEL.outline, stroke_width=1.5)
             + line("M-3 -39H5", tips.base, 6))
    blades = [group(blade, transform=f"translate(50 50) rotate({120 * (index + time):g})")
              for index in range(3)]
    return drawing(100, 100, circle(50, 50, 47, WHITE, fill_opacity=0.16, stroke=WHITE, stroke_opacity=0.45),
                   *blades, solid(circle(50, 50, 9, ball(ORANGE)))).fit(2 * radius)


def boss(number, time=0.0):
    """Boss 0, 1 or 2 in a box of 360 by 220."""
    name, (reach, y, radius), tips = BOSSES[number]
    rotor = _rotor(radius, tips, 2 * time)
    body = sketch(f"bosses/{name}", sway=f"{10 * wave(time, 0.2):.1f}",
                  jaw=f"{1 + 0.22 * wave(time, 0.4):.2f}", lamp=f"{0.65 + 0.35 * wave(time, 0.25):.2f}")
    flying = body.place(rotor, 180 + reach, y).place(rotor.flip_x(), 180 - reach, y)
    return flying.move(0, 3 * wave(time))
