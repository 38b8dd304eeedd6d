"""What flashes up during a race: the countdown, praise and warnings."""

from kit import *

from .items import symbol
from .layout import numbered, shifted
from .style import ACCENT, DECK, caption, chequered_flag, lifebuoy, speed_text

_PRAISE = {"good": ("Good", GREEN), "great": ("Great", GOLD), "perfect": ("Perfect", PINK),
           "wonderful": ("Wonderful", PURPLE), "ohno": ("Oh no", RED)}
_ALARM = "#ff3558"  # Stays red over blue water.


def _countdown():
    """Raised to clear the row of items in use."""
    for number, hue in ((3, RED), (2, ACCENT), (1, GREEN)):
        face = drawing(190, 190, circle(95, 95, 70, ball(DECK))).place(lifebuoy(184, 0.16, hue))
        yield f"daojishi-{number}.png", shifted(face.place(speed_text(str(number), 94, GOLD), 93), 0, 66)
    flag = chequered_flag(150).rotate(18)
    start = drawing(460, 200).place(flag, 366, 96).place(flag.flip_x(), 94, 96)
    yield "daojishi-go.png", shifted(start.place(speed_text("GO!", 112, GREEN, rim=WHITE), y=116), 0, 66)


def _hazard_sign(size, hue=YELLOW):
    shape = "M50 14L88 82H12Z"
    return drawing(100, 100, line(shape, RED.outline, 22), line(shape, RED.base, 14),
                   path(shape, lit(hue), stroke=lit(hue), stroke_width=2),
                   line("M50 38V58M50 72v.1", DECK.outline, 10)).fit(size)


def _lane_strip(strength):
    """The lane that a rival is about to take, from either end. What lies in it shows through."""
    glow = linear((_ALARM, 0.95), (0.24, _ALARM, 0.4), (0.76, _ALARM, 0.4), (_ALARM, 0.95), end=(1, 0))
    stripes = [path(f"M3 {y}l66 -30v20l-66 30Z", _ALARM, opacity=0.3) for y in range(45, 540, 48)]
    strip = drawing(72, 560, rect(0, 0, 72, 560, glow), *stripes, rect(0, 0, 3, 560, WHITE),
                    rect(69, 0, 3, 560, WHITE))
    ends = linear((WHITE, 0), (0.25, WHITE, strength), (0.75, WHITE, strength), (WHITE, 0))
    return strip.mask(drawing(72, 560, rect(0, 0, 72, 560, ends)))


def _boss_warning():
    tape = drawing(540, 16, rect(0, 0, 540, 16, YELLOW.base),
                   *(path(f"M{x} 16l14 -16h18l-14 16Z", DECK.outline) for x in range(-18, 540, 36)))
    glow = linear((RED.outline, 0.9), (RED.shade, 0.85), (RED.outline, 0.9))
    band = drawing(540, 150, rect(0, 8, 540, 134, glow)).place(tape, y=8).place(tape, y=142)
    return (band.place(speed_text("WARNING", 50, GOLD, 330), y=62)
            .place(caption("BOSS AHEAD", 22, RED), y=111)
            .place(symbol("skull", 84), 54).place(symbol("skull", 84), 486))


def bake(out):
    """Writes the picture files; returns the frames and the animations."""
    for name, (word, hue) in _PRAISE.items():
        out.picture(f"{name}.png", speed_text(word, 50, hue, 270, rim=WHITE).pad(5, 0))
    warning = speed_text("WATCH\nOUT", 23, YELLOW, outline=RED.outline)
    out.picture("watch.png", row(_hazard_sign(54), warning))

    signs = numbered("warning_{:02}.png", (
        _hazard_sign(68, hue).pad(12).zoom(size).glow(RED.light, 4)
        for size, hue in ((0.85, YELLOW), (1, YELLOW), (1.1, SNOW))))
    strips = {"warning_tishi.png": _lane_strip(1), "warning_tishi_dim.png": _lane_strip(0.75)}
    word = caption("COMBO", 18)
    combos = {f"combo+{gain}.png": row(word, speed_text(f"+{gain}", 32, hue, rim=WHITE), gap=2)
              for gain, hue in ((1, GOLD), (2, SKY), (5, PINK))}
    frames = dict(_countdown()) | signs | strips | combos | {"boss_waring.png": _boss_warning()}
    return frames, [Animation("gantan", 0.1, [*signs, "warning_02.png"]),
                    Animation("gantan1", 0.2, list(strips))]
