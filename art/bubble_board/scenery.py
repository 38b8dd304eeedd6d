"""What surrounds the board. Everything is drawn in screen points, y downwards, and then cut out."""

import math
from random import Random

from kit import (CREAM, GOLD, GREEN, LIME, PINK, RED, SHADOW, SKY, SNOW, WHITE, WOOD, YELLOW, Hue, blur,
                 circle, cloud, drawing, ellipse, halo, label, line, linear, lit, mix, path, radial, rect)

from . import plants
from .shading import sketch

WIDTH, HEIGHT = 540, 960
BASKETS = ((14, 96), (124, 192), (213, 268), (289, 357), (385, 467))  # Where a falling animal scores.
_BLEED = 10  # A blast shakes the screen by this much, and no bare edge may show.
_LOSING_LINE = HEIGHT - 250
_HOLLOW = radial(WHITE, (0.6, CREAM.base), SKY.light)
_CANOPY = Hue("#7fdc8a", "#2f9e68", "#1a6e5c", "#0f4440")


def _screen(*markup):
    return drawing(WIDTH, HEIGHT, *markup)


def _band(picture, centre, height):
    """The strip that the game centres `centre` above the bottom of the screen."""
    return picture.crop(-_BLEED, HEIGHT - centre - height / 2, WIDTH + 2 * _BLEED, height)


def _sky():
    sky = sketch("valley", only="sky").place(halo(620, "#bff0ff").fade(0.3), 90, 130)
    beams = [path(f"M{x} 40l{width} 0l{330 + width} 600h{-3 * width}Z", linear((WHITE, 0.11), (WHITE, 0)),
                  filter=blur(5)) for x, width in ((-70, 30), (20, 44), (130, 22))]
    for variant, (x, y, width, opacity) in enumerate(((420, 210, 190, 0.16), (110, 300, 170, 0.18),
                                                      (330, 372, 130, 0.24))):
        sky = sky.place(cloud(width, variant).fade(opacity), x, y)
    return sky.draw(*beams)


def _woods(dice):
    trees = []
    for foot, height, colour, spans in ((612, 44, "#389fae", [(0, 370)]),
                                        (630, 54, "#2a8f9c", [(0, 260), (310, 370)]),
                                        (642, 76, "#1d7c84", [(0, 170)])):
        for start, end in spans:
            trees += [plants.pine(x + dice.uniform(-4, 4), foot + dice.uniform(-3, 3),
                                  height * dice.uniform(0.7, 1.25), colour)
                      for x in range(start, end, height // 4)]
    return trees


def _shore(dice):
    parts = [plants.lily_pad(*pad) for pad in ((176, 734, 13), (204, 752, 10), (322, 756, 14),
                                               (352, 732, 10))]
    parts += [plants.bulrush(x, y, dice.uniform(30, 42), dice.uniform(-14, 14))
              for x, y in ((118, 768), (128, 772), (140, 778), (384, 780), (396, 774), (406, 770))]
    parts += [plants.bush(x, y, radius, _CANOPY, dice) for x, y, radius in ((78, 768, 27), (456, 764, 28))]
    parts += [plants.bush(x, y, radius, GREEN, dice) for x, y, radius in ((42, 774, 32), (496, 770, 36))]
    parts += [plants.tuft(dice.uniform(0, WIDTH), y, dice.uniform(7, 13), LIME if y < 850 else GREEN)
              for y in range(806, 950, 2)]
    parts += [plants.flower(x, y, 6, hue) for x, y, hue in (
        (104, 818, SNOW), (160, 838, PINK), (146, 812, YELLOW), (342, 826, SNOW), (372, 846, YELLOW),
        (398, 816, PINK), (32, 762, PINK), (56, 780, SNOW), (484, 758, SNOW), (506, 780, PINK))]
    return parts + [plants.toadstool(420, 840, 30, -6), plants.toadstool(441, 846, 20, 12)]


def _bunting():
    """The line that no bubble may cross."""
    level = f"M{-_BLEED} {_LOSING_LINE}H{WIDTH + _BLEED}"
    flags = [path(f"M{x - 8} {_LOSING_LINE}h16l-8 17Z", lit(hue), stroke=RED.outline, stroke_width=1.2)
             for x, hue in zip(range(36, WIDTH - 20, 26), (RED, CREAM) * 10)]
    return [*flags, line(level, RED.outline, 6), line(level, WHITE, 3.4),
            path(level, stroke=RED.base, stroke_width=3.4, stroke_dasharray=9)]


def _background():
    dice = Random(5)
    picture = (_sky().place(sketch("valley", only="mountains")).draw(*_woods(dice))
               .place(sketch("valley", only=["lake", "shore"]))
               .draw(*(plants.pine(x, 528 - (x - 390) * 0.12, height, "#2a9488")
                       for x, height in ((392, 34), (468, 40), (486, 54), (506, 44))))
               .draw(*_shore(dice)).place(sketch("tree"), 0, 0, (0, 0))
               .place(sketch("tree", hide="knothole").flip_x(), WIDTH, 0, (1, 0)))
    for x, y, radius in ((76, 92, 44), (8, 128, 46), (464, 96, 46), (534, 136, 48), (-6, 196, 26),
                         (548, 210, 26)):
        picture = picture.draw(plants.bush(x, y, radius, _CANOPY, dice))
    for y in range(260, 680, 23):
        sway = dice.uniform(-4, 4)
        x, side = (8, 1) if y % 161 < 92 else (WIDTH - 8, -1)  # Ivy climbs each trunk in turn.
        picture = picture.draw(plants.leaf(x + sway, y, 15, side * dice.uniform(60, 170), _CANOPY))
    for _ in range(26):
        wisp = halo(dice.uniform(7, 15), "#f4ffc0").fade(dice.uniform(0.35, 0.8))
        picture = picture.place(wisp, dice.uniform(30, 510), dice.uniform(160, 700))
    return picture.pad(_BLEED).behind(picture.scale(1.04)).place(_screen(*_bunting()))


def _basket(left, right):
    middle, half, rim, foot = (left + right) / 2, (right - left) / 2, 876, 954
    body = (f"M{left + 1} {rim}C{left - 2} 920 {left + 3} {foot} {left + 18} {foot}H{right - 18}"
            f"C{right - 3} {foot} {right + 2} 920 {right - 1} {rim}Z")
    straw = Hue("#ffeab0", "#f0bc68", "#c4843a", WOOD.outline)
    strand = linear(straw.light, straw.base, straw.shade)
    weave = [line(f"M{middle + x} {rim}L{middle + x * 0.86:.1f} {foot}", straw.shade, 3)
             for x in range(-42, 43, 14)]
    for course, y in enumerate(range(rim + 4, foot, 5)):
        for x in range(-56 + 14 * (course % 2), 57, 28):
            sag = 7 * (1 - (x / half) ** 2)  # The courses follow the curve of the rim.
            slope = -math.degrees(math.atan(14 * x / half ** 2))
            weave.append(ellipse(middle + x * (1 - course * 0.009), y + sag, 13, 3.6, strand, slope,
                                 stroke="#7a4220", stroke_width=0.9))
    roundness = linear((SHADOW, 0.25), (0.25, SHADOW, 0), (0.6, SHADOW, 0.05), (SHADOW, 0.5), end=(1, 0))
    wicker = _screen(path(body, "#9a5c2a"), *weave, path(body, roundness)).clip(path(body, WHITE))
    hoop = (middle, rim, half - 2.5, 9)
    return (wicker.body + line(body, straw.outline, 2)
            + ellipse(*hoop, linear("#2e160c", "#7a4220"), stroke=straw.outline, stroke_width=9.5)
            + ellipse(*hoop, stroke=straw.base, stroke_width=6)
            + ellipse(*hoop, stroke=straw.light, stroke_width=3.4, stroke_dasharray="2 6"))


def _waiting_place():
    """A plaque on the first basket, where the next animal waits."""
    x, y = 50, HEIGHT - 50
    return (circle(x, y, 30, lit(GOLD), stroke=GOLD.outline, stroke_width=2)
            + circle(x, y, 26.5, _HOLLOW, stroke=GOLD.outline, stroke_width=1)
            + label("NEXT", 13, WOOD).at(x, y + 33))


def _meadow():
    dice = Random(8)
    dark = Hue("#6cc848", "#2f9636", "#1a6630", GREEN.outline)
    parts = [plants.tuft(x, 958, dice.uniform(34, 46), dark) for x in (2, 110, 202, 278, 371, 480, 504, 530)]
    parts += [plants.toadstool(500, 944, 40, 6), plants.toadstool(524, 952, 24, 14)]
    parts += [plants.tuft(x, 964, dice.uniform(14, 22), GREEN, dice.uniform(-12, 12))
              for x in range(0, 550, 11)]
    return _screen(*parts, *(plants.flower(x, y, 8, hue) for x, y, hue in (
        (110, 938, SNOW), (202, 944, PINK), (279, 940, YELLOW), (371, 938, SNOW), (476, 946, PINK))),
        _waiting_place())


def _cloud_bank():
    """Three tiers of puffs, the lowest furthest back."""
    dice = Random(4)
    bank = _screen()
    for level, step, light, shade in ((68, 40, "#d4e6ff", "#94b8f0"), (44, 58, WHITE, "#c0d8fa"),
                                      (2, 76, WHITE, "#e0edff")):
        puffs = [circle(x + dice.uniform(-9, 9), level + dice.uniform(-6, 6), step * dice.uniform(0.54, 0.72),
                        radial((0.62, light), shade, centre=(0.42, 0.3), radius=0.72))
                 for x in range(-step // 3, WIDTH + step, step)]
        dice.shuffle(puffs)
        bank = bank.draw(rect(-_BLEED, -_BLEED, WIDTH + 2 * _BLEED, level + 20, light), *puffs)
    return bank.shadow(0, 3, 2.5, 0.3)


def _ceiling():
    """The mossy beam that the top row hangs from, afloat on clouds. The row touches it 5 below the middle."""
    dice = Random(3)
    beam = drawing(WIDTH, 120)
    for variant, x in enumerate((270, 150, 390, 40, 500)):
        beam = beam.place(cloud(100, variant, SNOW._replace(base="#e4f0ff", shade="#a8c8f4")), x, 25)
    grain = "".join(f"M{x} {dice.uniform(49, 61):.0f}q20 -2 {dice.uniform(30, 56):.0f} 0"
                    for x in range(0, WIDTH, 44))
    moss = [ellipse(x, 41, dice.uniform(9, 15), dice.uniform(4, 8), linear(LIME.base, GREEN.shade))
            for x in range(0, WIDTH + 12, 13)]
    leaves = [plants.leaf(x, 44, 19, turn) for x in range(40, WIDTH, 115) for turn in (-70, 60)]
    blooms = [plants.flower(x, 43, 8, hue) for x,
              hue in zip(range(40, WIDTH, 115), (PINK, SNOW, YELLOW, SNOW, PINK))]
    log = rect(-12, 40, WIDTH + 24, 26, linear(WOOD.light, WOOD.base, WOOD.shade), stroke=WOOD.outline,
               stroke_width=2.4)
    return beam.draw(log, line(grain, mix(WOOD.shade, WOOD.outline), 1.4, opacity=0.55), *moss, *leaves,
                     *blooms)


def _launcher():
    """The game centres it at (270, 120) but holds the bubble 20 to the left and 50 higher."""
    flower = sketch("launcher", leaf=lit(GREEN), gold=lit(GOLD), hollow=_HOLLOW)
    return drawing(180, 220).place(flower, 70, 70)


def frames():
    baskets = _screen(*(_basket(*interval) for interval in BASKETS)).shadow(2, 2, 2)
    return {
        "gamebg.png": _background(),
        "upper_cloud.png": _band(_cloud_bank(), 913, 140),
        "bottom_bracket.png": _band(baskets, 20, 180),
        "meadow.png": _band(_meadow(), 50, 100),
        "high_line.png": _ceiling().pad(_BLEED, 0),
        "emit_sprite.png": _launcher(),
    }
