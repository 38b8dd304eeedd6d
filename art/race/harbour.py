"""The quay and what stands on it. Pieces are drawn for the left quay, with the water on their right."""

from random import Random

from kit import (BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, SKY, SLATE, SNOW, STEEL, TEAL, WHITE,
                 WOOD, YELLOW, ball, circle, drawing, ellipse, line, linear, lit, mix, rect)

from . import plants
from .banks import parasol
from .motion import wave
from .relief import BODY, TRIM, sketch, solid, tube
from .spray import froth
from .water import HEIGHT, repeating

PARTY = (RED, YELLOW, TEAL, PINK, SNOW, ORANGE, GREEN, PURPLE)
_PIECE = (120, 280)


def _warehouse(y, hue):
    """The tiled roof of one, at the back of the quay."""
    tiles = "".join(f"M{x} {y + down}q5 6 0 12" for x in range(4, 40, 9) for down in range(1, 132, 12))
    return solid(rect(-20, y + 10, 60, 136, CREAM.shade), rect(-20, y, 64, 134, tube(hue), 3),
                 line(tiles, hue.shade, 1.4),
                 rect(10, y + 48, 18, 30, SKY.light, 2, stroke=WHITE, stroke_width=3), finish=BODY)


def _flower_bed(y, dice):
    shrubs = [plants.tree(26, plants.LEAF, dice).at(64, y + down) for down in (9, 23, 37)]
    blooms = [plants.flower(64 + dice.uniform(-6, 6), y + down, 4, dice.choice((WHITE, PINK.light)))
              for down in range(5, 44, 7)]
    return "".join([solid(rect(53, y - 2, 22, 52, lit(WOOD), 4)), *shrubs, *blooms])


def _lifebelt(x, y):
    bands = circle(x, y, 8, stroke=RED.base, stroke_width=6, stroke_dasharray=6.28, stroke_linecap="butt")
    return solid(circle(x, y, 8, stroke=WHITE, stroke_width=6), bands, finish=TRIM)


def _rope_coil(x, y):
    turns = [circle(x, y, radius, stroke=WOOD.base, stroke_width=1.2) for radius in (1, 4, 7)]
    return solid(circle(x, y, 10, CREAM.base), *turns, finish=TRIM)


def quay():
    dice = Random(1)
    ground = drawing(124, HEIGHT,
                     rect(96, 0, 28, HEIGHT, linear(("#08224d", 0.55), ("#08224d", 0), end=(1, 0))),
                     rect(0, 0, 103, HEIGHT, "#4c4a66"), rect(0, 0, 84, HEIGHT, "#a8968c"))
    paving = [rect(x + 1, y + 1 + x % 56 // 2, 26, 30, mix("#e6d5bb", "#c9b6a4", dice.random()), 3)
              for x in range(0, 84, 28) for y in range(0, HEIGHT, 32)]
    kerb = [rect(83, y + 0.7, 14, 38.6, tube(YELLOW if y % 80 else SLATE), 2) for y in range(0, HEIGHT, 40)]
    lapping = froth((104 + wave(y / 60), y, dice.uniform(1.5, 4)) for y in range(0, HEIGHT, 5))
    fittings = []
    for y in range(60, HEIGHT, 160):
        fittings += [solid(ellipse(103, y + 80, 6, 12, stroke="#33364d", stroke_width=6)),
                     line(f"M90 {y + 72}H102", CREAM.shade, 2.4),
                     solid(circle(88, y + 3, 8, SLATE.shade), circle(88, y, 7, ball(STEEL)))]
    for index, y in enumerate(range(0, HEIGHT, 160)):
        fittings += [_warehouse(y + 6, (RED, TEAL, ORANGE)[index % 3]), _flower_bed(y + 88, dice),
                     _lifebelt(68, y + 22) if index % 2 else _rope_coil(68, y + 22)]
    return ground.place(repeating(*paving, lapping, *kerb, *fittings, width=124))


def _spectator(x, y, fur, shirt, ears, cheering):
    ear = {"round": "M-13 -7a5 5 0 1 1 8 -4ZM13 -7a5 5 0 1 0 -8 -4Z",
           "pointed": "M-11 -3L-11 -17L-1 -10ZM11 -3L11 -17L1 -10Z",
           "long": "M-8 -7C-14 -28 -1 -28 -2 -9ZM8 -7C14 -28 1 -28 2 -9Z"}[ears]
    return sketch("things/spectator", fur=fur, coat=ball(fur), shirt=shirt, ears=ear,
                  paw=-8 if cheering else 14).at(x, y)


def crowd():
    dice = Random(4)
    benches = [solid(rect(x, 14, 30, 254, lit(BLUE), 4)) for x in (6, 38, 70)]
    fans = [_spectator(x + dice.uniform(-2, 2), y + (x % 3) * 9,
                       dice.choice((WOOD, SNOW, ORANGE, STEEL, CREAM)),
                       dice.choice(PARTY), dice.choice(("round", "pointed", "long")), dice.random() < 0.7)
            for y in range(30, 240, 41) for x in (21, 52, 83)]
    return drawing(*_PIECE, *benches, *fans)


def _crate(x, y, size):
    return solid(rect(x, y + 6, size, size, WOOD.shade, 2), rect(x, y, size, size, lit(WOOD), 2),
                 line(f"M{x + 4} {y + 4}h{size - 8}v{size - 8}h{8 - size}Zl{size - 8} {size - 8}", WOOD.shade,
                      2))


def _barrel(x, y, hue):
    return solid(circle(x, y + 6, 11, hue.shade), circle(x, y, 11, lit(hue)),
                 circle(x, y, 7.5, stroke=hue.shade, stroke_width=1.4), circle(x + 3, y - 2, 2, hue.outline))


def _container(x, y, hue):
    ribs = "".join(f"M{x + 6} {y + down}h28" for down in range(9, 96, 8))
    doors = "".join(f"M{x + across} {y + 103}v10" for across in (10, 20, 30))
    return solid(rect(x, y + 8, 40, 108, hue.shade, 2), rect(x, y, 40, 100, tube(hue), 2),
                 line(ribs, hue.shade, 2.2), line(doors, hue.outline, 1.4), finish=BODY)


def kiosk():
    """A lemonade stall and its tables."""
    return drawing(*_PIECE, sketch("things/kiosk").at(58, 66), parasol(72, 168, 27, TEAL),
                   parasol(40, 226, 27, PINK), _spectator(86, 226, ORANGE, GREEN, "pointed", True),
                   plants.tree(44, plants.LEAF, Random(2), PINK.light).at(24, 156))


def cargo():
    return drawing(*_PIECE, _container(8, 30, TEAL), _container(52, 10, RED), _container(12, 152, PURPLE),
                   _crate(60, 138, 30), _crate(58, 178, 24), _barrel(82, 222, BLUE), _barrel(68, 246, GOLD))


def crane():
    return drawing(*_PIECE, _container(8, 150, BLUE), _container(54, 156, GREEN),
                   sketch("things/crane").at(60, 76))


def lighthouse():
    return drawing(*_PIECE, sketch("things/lighthouse").at(86, 100), _barrel(76, 228, RED),
                   _crate(32, 216, 26))
