"""Fire, light and magic. `time` runs from 0 to 1 through each effect."""

import math
from random import Random

from kit import (GOLD, GREEN, LIME, ORANGE, PINK, PURPLE, RED, SKY, STEEL, TEAL, WHITE, YELLOW, Hue, ball,
                 blur, circle, drawing, ellipse, group, icon, line, linear, mix, path, polar, polygon_data,
                 radial, rect, sparkle, star, star_data)

from .motion import ease_out, wave
from .organic import rounded, scalloped
from .relief import moulded, solid
from .spray import fading, stream


def _tongue(x, y, width, length, time):
    """Path data of a flame that streams downwards from (x, y)."""
    def edge(side):
        return [(x + side * width * math.sin(math.pi * (0.14 + 0.86 * along) ** 0.7) *
                 (1 + 0.3 * along * wave(2 * along, side / 5 - time)) + 2 * along * wave(along, -time),
                 y + length * along) for along in (step / 10 for step in range(11))]
    return rounded(edge(-1) + edge(1)[::-1])


def _jet(x, y, width, length, time, colours):
    """Flames inside each other, the outermost colour first."""
    return "".join(path(_tongue(x, y, width * (1 - 0.27 * depth), length * (1 - 0.22 * depth), time), colour)
                   for depth, colour in enumerate(colours))


def exhaust(time):
    """Hung beside the left engine, so it is drawn off centre."""
    flame = _jet(42, 68, 9.5, 54 + 7 * wave(2 * time, 0.1), time, (RED.base, ORANGE.base, YELLOW.base, WHITE))
    return drawing(64, 140, flame).glow(ORANGE.base, 3, 1)


def boost_trail(time):
    blaze = _jet(60, 34, 36, 196, time, ("#5a7bff", "#39d3ff", "#b9f7ff", WHITE))
    rings = [ellipse(60, 70 + 140 * age, 34 + 18 * age, 8 + 4 * age, stroke=WHITE,
                     stroke_width=3.5 * (1 - age))
             for age, _, _ in stream(time, 3, 0)]
    return fading(drawing(120, 230, blaze, *rings).glow(SKY.base, 4, 1), 0.45)


def boost_flare(time):
    """The burning shock wave round the bow."""
    def shock(top, width, thick, colour):
        return path(f"M{77 - width} 210Q{77 - width} {top + 26} 77 {top}"
                    f"Q{77 + width} {top + 26} {77 + width} 210"
                    f"Q{75 + width - thick} {top + 44} 77 {top + thick * 1.6}"
                    f"Q{79 - width + thick} {top + 44} {77 - width} 210Z", colour)

    top = 14 + 2.5 * wave(time)
    licks = [path(_tongue(77 + side * (12 + 50 * ease_out(age) + 3 * drift), top + 8 + 120 * age ** 1.4,
                          3.6 + size, 48, time), YELLOW.light if size > 0 else ORANGE.light)
             for side in (-1, 1) for age, drift, size in stream(time, 7, side + 1)]
    flare = drawing(160, 250, shock(top, 64, 17, ORANGE.base), *licks, shock(top + 4, 59, 11, YELLOW.base),
                    shock(top + 8, 55, 6, WHITE))
    return fading(flare.glow(ORANGE.light, 4, 1.2), 0.42)


def shield(time):
    skin = radial((0.55, SKY.light, 0.04), (0.84, SKY.base, 0.35), (0.97, WHITE, 0.85), (1, SKY.light, 1))
    cells = []
    for column in range(-3, 4):
        for row in range(-3, 4):
            x, y = 80 + 22.5 * column, 80 + 26 * (row + column % 2 / 2)
            gleam = max(0, wave(time, y / 160)) ** 2 * min(1, math.hypot(x - 80, y - 80) / 70)
            cells.append(path(polygon_data(polar(x, y, 13.5, 30 + 60 * corner) for corner in range(6)), WHITE,
                              fill_opacity=0.3, stroke=WHITE, stroke_width=1.2, opacity=0.06 + 0.8 * gleam))
    dome = drawing(160, 160, *cells).clip(circle(80, 80, 70, WHITE)).draw(circle(80, 80, 70, skin))
    rim = drawing(160, 160, circle(80, 80, 70, stroke="#fff6b8", stroke_width=2.6)).glow(GOLD.base, 3, 2.4)
    dome = dome.place(rim).draw(line("M23 62A60 60 0 0 1 56 25M66 22h4", WHITE, 4.5, opacity=0.85))
    for angle in (0, 120, 240):
        dome = dome.place(sparkle(19, WHITE), *polar(80, 80, 70, angle + 120 * time))
    return dome.scale(0.9, 1.2)


def regeneration(time):
    aura = radial((0.5, LIME.light, 0), (0.8, "#7dff7a", 0.5 + 0.12 * wave(time)), (1, GREEN.base, 0))
    picture = drawing(136, 176, ellipse(68, 90, 66, 84, aura))
    for index, (x, y) in enumerate(((24, 92), (110, 76), (40, 156), (104, 146), (66, 62), (70, 130))):
        age = (time + index * 0.37) % 1
        sign = icon("heart", 26, PINK) if index % 3 == 2 else icon("plus", 26, LIME)
        picture = picture.place(sign.zoom(math.sin(math.pi * age) ** 0.5), x, y - 46 * age)
    return picture


def _shards(middle, time, reach, count, colour, seed=0):
    dice = Random(seed)
    parts = []
    for index in range(count):
        angle, far = 360 * (index + dice.random() * 0.7) / count, reach * dice.uniform(0.65, 1)
        tip, tail = far * ease_out(time), far * time ** 1.3 * 0.95
        belly = (2 * tip + tail) / 3
        width = math.degrees(math.atan2(2.8 * (1.15 - time), max(belly, 1)))
        corners = ((tail, 0), (belly, -width), (tip, 0), (belly, width))
        parts.append(path(polygon_data(polar(middle, middle, radius, angle + turn)
                                       for radius, turn in corners),
                          colour))
    return "".join(parts)


def sparks(time, seed=0):
    """Metal on metal, or a bullet's strike."""
    flash = path(star_data(44, 44, 30 * (1 - time), 11 * (1 - time), 7), radial((0.4, WHITE), YELLOW.base))
    return drawing(88, 88, flash, _shards(44, time, 40, 11, YELLOW.light, seed)).glow(ORANGE.base, 2, 2)


def explosion(time):
    dice, grown = Random(5), ease_out(min(1, time * 1.5))
    finish = moulded(6, 0.9, 0)

    def puffs(count, reach, radius, paint):
        return "".join(
            path(scalloped(*polar(95, 95, reach * dice.uniform(0.8, 1.1), 360 * index / count + reach / 9),
                           max(0.1, radius * dice.uniform(0.8, 1.15)), dice, 7), paint)
            for index in range(count))

    smoke, heat = min(1, 2.1 * (1 - time)), max(0, 1 - (time / 0.78) ** 2.5)
    soot = ball(Hue(*(mix(hot, cold, min(1, time * 1.7)) for hot, cold in zip(RED, STEEL))))
    ring = circle(95, 95, 30 + 61 * ease_out(time), stroke=WHITE, stroke_width=7 * (1 - time),
                  opacity=1 - time)
    cloud = solid(puffs(8, 40 * grown + 16 * time, 32 * grown * (0.5 + smoke / 2), soot), finish=finish)
    picture = drawing(190, 190, ring, group(cloud, opacity=smoke))
    fire = (puffs(7, 36 * grown, 29 * grown * heat, ball(ORANGE)),
            puffs(5, 22 * grown, 26 * heat, ball(YELLOW)),
            puffs(3, 9, 25 * heat ** 3, WHITE))
    picture = picture.place(drawing(190, 190, *fire).glow(ORANGE.base, 4, 1.2))
    if time < 0.2:
        picture = picture.draw(path(star_data(95, 95, 60 + 180 * time, 26, 9),
                                    radial((0.4, WHITE), YELLOW.base)))
    return picture.draw(_shards(95, time, 92, 13, YELLOW.light))


def twinkle(size, time, hue):
    """The ring of stars that greets a pickup."""
    middle, spread = size / 2, ease_out(time)
    ring = circle(middle, middle, size * (0.1 + 0.26 * spread), stroke=hue.light,
                  stroke_width=size * 0.07 * (1 - time))
    picture = drawing(size, size, ring, _shards(middle, time, size * 0.46, 8, WHITE)).glow(hue.base, 2, 1.4)
    for angle in range(0, 360, 60):
        mote = star(size * 0.2 * (1.1 - time)).rotate(140 * time) if angle % 120 else sparkle(size * 0.2)
        picture = picture.place(mote.fade(min(1.0, 2.5 * (1 - time))),
                                *polar(middle, middle, size * 0.39 * spread, angle + 25 * time))
    return picture.place(sparkle(size * 0.7 * (1 - time) ** 2, hue.light))


def gun_flash(style):
    """One of three muzzle flashes; the muzzle is 14 below the middle."""
    spikes, hue = ((5, ORANGE), (7, RED), (3, GOLD))[style]
    points = [(28, 48)]
    for corner in range(2 * spikes - 1):
        angle = -65 + 130 * corner / (2 * spikes - 2)
        points.append(polar(28, 44, 12 if corner % 2 else 40 - abs(angle) * 0.27, angle))
    flash = path(polygon_data(points), radial((0.35, WHITE), (0.6, YELLOW.base), hue.base, centre=(0.5, 0.85),
                                              radius=0.9))
    return drawing(56, 60, flash).glow(hue.base, 2, 1.6)


def bullet(kind):
    """A shot flying upwards: "shell", "fireball", "star", "rocket" or "blade"."""
    hue = {"shell": ORANGE, "fireball": RED, "star": PINK, "rocket": LIME, "blade": PURPLE}[kind]
    tail = _jet(18, 14, 8, 34, 0, (hue.base, hue.light, WHITE))
    head = {
        "shell": solid(path("M12 26V15Q12 8 18 4Q24 8 24 15V26Z", ball(RED))),
        "fireball": circle(18, 16, 10, radial((0.3, WHITE), (0.6, YELLOW.base), ORANGE.shade)),
        "star": star(26, YELLOW).at(18, 16),
        "rocket": solid(path("M13 20L8 30H28L23 20Z", ORANGE.base), rect(13, 11, 10, 17, WHITE),
                        path("M13 13Q14 6 18 3Q22 6 23 13Z", RED.base)),
        "blade": path("M4 26Q8 8 18 3Q28 8 32 26Q18 12 4 26Z", linear(WHITE, TEAL.light)),
    }[kind]
    return drawing(36, 52, tail, head).glow(hue.shade if kind == "blade" else hue.base, 1.8, 1.6)


def _streak(x, y, length, width, turn=0.0):
    return ellipse(x, y, width, length / 2, linear((WHITE, 0), (WHITE, 0.85), (WHITE, 0)), turn=turn)


def speed_lines(time):
    """For the left edge of the screen; the picture's middle is 79 from that edge."""
    streaks = [_streak(30 + 19 * across, -120 + 1200 * age, 210 + 70 * size, 1.9 + 0.8 * size)
               for age, across, size in stream(time, 16, 4)]
    return drawing(158, 960, *streaks)


def rush(time):
    """The glow and the fanning streaks over the lower quarter of the screen in a full boost."""
    glow = [ellipse(x, 900, 70, 400, "#8af0ff", opacity=0.5, filter=blur(28)) for x in (-20, 560)]
    streaks = []
    for side in (-1, 1):
        for age, across, size in stream(time, 13, side + 8):
            angle = 180 + side * (10.5 + 3.5 * across)
            streaks.append(_streak(*polar(270, -420, 1000 + 420 * age, angle), 190 + 50 * size, 2.4 + size,
                                   angle))
    return drawing(540, 960, *glow, *streaks).mask(
        drawing(540, 960, rect(0, 0, 540, 960, linear((0.74, WHITE, 0), (0.82, WHITE, 1)))))


def vignette(colour, clear, strength):
    """Darkens or tints the screen's edges, and leaves the fraction `clear` in the middle alone."""
    shade = radial((clear, colour, 0), ((clear + 1) / 2, colour, strength * 0.35), (1, colour, strength),
                   radius=0.72)
    return drawing(540, 960, rect(0, 0, 540, 960, shade))
