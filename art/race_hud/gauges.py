"""The bars, counters and dials that stay on the screen during a race."""

import math

from kit import *

from .items import symbol
from .layout import around, numbered, phases
from .style import ACCENT, DECK, caption, chequered_flag, speed_text

_COMBO_RADIUS = 47


def _striped_bar(width, height, hue):
    stripes = [path(f"M{x} {height}l8 {-height}h7l-8 {height}Z", WHITE, opacity=0.16)
               for x in range(0, width, 18)]
    return bar(width, height, hue).place(drawing(width, height, *stripes).clip(radius=height / 2))


def _health(out):
    out.picture("bloody.png", _striped_bar(220, 22, GREEN))
    out.picture("bloody_yellow.png", bar(220, 22, YELLOW))
    heart = icon("heart", 42, RED).draw(ellipse(13, 14, 4, 2.2, WHITE, -40, opacity=0.85))
    return {"2.png": drawing(270, 42).place(plate(256, 34), 3, 17, (0, 0.5)).place(heart, 249, 19)}


def _boss_bar(out):
    """It starts left of the health bar's end, so its pictures are padded to hang below that."""
    for name, hue in (("Boss_blood.png", RED), ("Boss_blood_yellow.png", YELLOW)):
        out.picture(name, drawing(128, 68).place(_striped_bar(128, 20, hue), y=58))
    out.picture("Boss-blood_board.png", around(
        326, 925, (plate(164, 34, PURPLE), 283, 891), (symbol("skull", 52), 362, 892),
        (speed_text("BOSS", 18, RED, rim=WHITE), 273, 868)))


def _counters():
    return {
        "4.png": around(80, 890, (plate(136, 34), 80, 895)),
        "106.png": around(80, 895, (coin(42), 24, 895)),
        "score_board0.png": around(75, 845, (plate(150, 38), 79, 850), (star(42), 152, 852)),
        "nexttarget.png": around(461, 700, (plate(128, 32), 468, 688), (chequered_flag(44), 512, 696),
                                 (speed_text("TARGET", 13, GOLD, outline=DECK.outline), 452, 710)),
    }


def _blaze(size, inner, phase, hue):
    """Tongues of flame around a dial of the radius `inner`; the phases 0 to 1 loop."""
    middle, tongues = size / 2, 12

    def crown(reach, paint, turn):
        data = ""
        for tongue in range(tongues):
            angle = (tongue + phase + turn) * 360 / tongues
            flicker = math.sin((tongue + 4 * phase) * math.pi * 2 / 3)
            length = inner + reach * (0.8 + 0.2 * flicker)
            points = [polar(middle, middle, *point) for point in (
                (inner - 3, angle - 22), (inner + reach * 0.5, angle - 14), (length, angle + 6),
                (inner + reach * 0.3, angle + 6), (inner - 3, angle + 22))]
            data += "M{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}Z".format(
                *(value for point in points for value in point))
        return path(data, paint)

    reach = middle - inner - 5
    return drawing(size, size, circle(middle, middle, inner + 2, hue.light), crown(reach, hue.base, 0),
                   crown(reach * 0.65, YELLOW.light, 0.5)).glow(YELLOW.base, reach * 0.14)


def _combo(out):
    ticks = "".join(polygon_data(polar(58, 58, radius, angle) for radius in (42, 52))
                    for angle in range(0, 360, 18))
    fire = linear(YELLOW.light, YELLOW.base, ACCENT.base, RED.base, end=(1, 0.4))
    out.picture("combo.png", drawing(116, 116, circle(58, 58, _COMBO_RADIUS, stroke=fire, stroke_width=10),
                                     line(ticks, DECK.outline, 1.6)))
    dial = drawing(116, 116, circle(58, 58, 57.5, DECK.outline),
                   circle(58, 58, 54.5, stroke=linear(WHITE, SKY.base), stroke_width=3),
                   circle(58, 58, _COMBO_RADIUS, stroke=DECK.base, stroke_width=10),
                   line(ticks, DECK.outline, 1.6), circle(58, 58, 40, ball(BLUE)),
                   ellipse(58, 38, 29, 17, linear((WHITE, 0.4), (WHITE, 0))))
    return {"combo_board.png": dial.place(caption("COMBO", 13, BLUE), y=75)}


def _energy(out):
    """Each half fills from its outer end towards the weapon button."""
    heat = linear(RED.base, ACCENT.base, YELLOW.base, end=(1, 0))
    cells = "".join(f"M{x} 2l-4 14" for x in range(14, 84, 12))
    out.picture("wuqi_powerline_R.png", drawing(
        88, 18, rect(0, 2, 86, 14, heat, 7), rect(4, 4, 77, 4, WHITE, 2, opacity=0.5),
        line(cells, DECK.outline, 1.6)))
    out.picture("wuqitiao_R.png", around(358, 59, (plate(108, 26), 352, 55)))


def bake(out):
    """Writes the picture files; returns the frames and the animations."""
    _boss_bar(out)
    _energy(out)
    combo_glow = numbered("guang_{:02}.png", (_blaze(164, 55, phase, ACCENT) for phase in phases(4)))
    weapon_glow = numbered("comb-gun1_{:02}.png", (_blaze(196, 62, phase, ACCENT).pad(8, 0).move(8, 0)
                                                   for phase in phases(4)))
    frames = _health(out) | _counters() | _combo(out) | combo_glow | weapon_glow
    return frames, [Animation("guan0", 0.06, list(combo_glow)), Animation("guan2", 0.06, list(weapon_glow))]
