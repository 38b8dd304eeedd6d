"""What pays: items in bright bubbles, and gold. `time` runs from 0 to 1 through an animation."""

from kit import (BLUE, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, SKY, WHITE, YELLOW, circle, column, drawing,
                 halo, icon, label, lettering, line, linear, polar, radial, sparkle)

from .motion import wave
from .relief import sketch

SIZE = 84


def _combo(amount, hue):
    return column(lettering(f"+{amount}", 31, YELLOW), label("COMBO", 11, hue), gap=-9)


def emblem(kind):
    """The bare symbol of an item, about 56 across, and the hue of its bubble."""
    return {
        "shield": (icon("shield", 50, GOLD, on=BLUE), BLUE),
        "speed": (icon("bolt", 50, YELLOW), ORANGE),
        "combo2": (_combo(2, PURPLE), PURPLE),
        "combo5": (_combo(5, PINK), PINK),
        "potion": (sketch("things/potion").scale(0.9), GREEN),
        "ammo": (sketch("things/ammo").scale(0.9), SKY._replace(outline=RED.outline)),
    }[kind]


def item(kind, time=0.0):
    """One of "shield", "speed", "combo2", "combo5", "potion" and "ammo", as it floats on the river."""
    symbol, hue = emblem(kind)
    middle = SIZE / 2
    inside = radial(hue.light, (0.6, hue.base), hue.shade, centre=(0.5, 0.62), radius=0.62)
    bubble = drawing(SIZE, SIZE, circle(middle, middle, 33, stroke=hue.outline, stroke_width=3),
                     circle(middle, middle, 31.5, inside, stroke=linear(WHITE, YELLOW.light), stroke_width=3))
    bubble = bubble.place(symbol.rotate(7 * wave(time)).zoom(1 + 0.04 * wave(time, 0.25)))
    bubble = bubble.draw(line("M17 34A26 26 0 0 1 31 18", WHITE, 3.2, opacity=0.85))
    glint = sparkle(19 + 5 * wave(2 * time), WHITE)
    return bubble.glow(YELLOW.light, 2.8, 1.5 + 0.5 * wave(time)).place(
        glint, *polar(middle, middle, 31, 45 + 360 * time))


def gold_brick(time=0.0):
    brick = halo(SIZE, YELLOW.light).place(sketch("things/brick").rotate(5 * wave(time)))
    for x, y, shift in ((24, 33, 0.25), (64, 50, 0.6), (54, 22, 0.9)):
        brick = brick.place(sparkle(15 + 13 * wave(time, shift), WHITE), x, y)
    return brick
