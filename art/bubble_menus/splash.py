"""The Fenwisp logo: a will-o'-the-wisp wakes, and leaves the name behind as it darts aside."""

from kit import *

from .scenery import HERE

_FRAMES = 10
GLOW = Hue("#eafff4", "#7df5d0", "#25c0c8", "#0b4a5c")


def wisp(awake=True, sway=0):
    return load(HERE / "wisp.svg", hide="asleep" if awake else "awake", hue=GLOW, sway=sway)


def _frame(progress):
    x = 270 - 196 * (1 - (1 - progress) ** 1.6)
    picture = drawing(540, 180)
    if progress:
        word = lettering("Fenwisp", 76, GLOW).scale(progress).fade(min(1, progress * 1.6))
        picture = picture.place(word, x + 44 + 16 * progress, 104, (0, 0.5))
    darting = 4 * progress * (1 - progress)
    spirit = wisp(progress > 0, -22 * darting).glow(GLOW.shade, 6, 0.9)
    picture = picture.place(spirit, x, 84 - 8 * darting)
    if progress > 0.7:
        picture = picture.place(sparkle(44 * progress, GLOW.base), 370, 72)
    return picture.move(10 * progress, 0).scale(0.8)


def frames():
    return {f"logo_{number + 1:04}.png": _frame(number / (_FRAMES - 1)) for number in range(_FRAMES)}
