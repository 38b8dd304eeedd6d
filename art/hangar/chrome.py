"""What every menu screen of the race game shares: header, wallet, jetty and the ways on and back."""

import math
import random

from kit import *
from race_hud.layout import glints, numbered, phases, resting, shifted
from race_hud.style import ACCENT, DECK, HULL, button_pair, chequers, race_button

from .effects import ripple


def _header():
    stripes = [path(f"M{x} 0h{wide}l-60 150h{-wide}Z", WHITE, opacity=0.1)
               for x, wide in ((40, 46), (98, 14), (470, 14), (496, 46), (570, 22))]
    hull = drawing(540, 190, rect(0, 150, 540, 26, linear((SHADOW, 0.45), (SHADOW, 0))),
                   rect(0, 0, 540, 142, linear(HULL.base, HULL.shade, DECK.base)), *stripes,
                   rect(0, 137, 540, 26, DECK.outline),
                   rect(0, 139, 540, 6, linear(ACCENT.light, ACCENT.base)))
    return hull.place(chequers(78, 2, 7), y=153).place(rays(420, SKY.light, 16).fade(0.4).clip(
        rect(0, 0, 420, 305, WHITE)), y=42)


def planks(width, height, count, upright=False):
    """Weathered boards, side by side."""
    if upright:
        return planks(height, width, count).rotate(90).canvas(width, height)
    chance, breadth, parts = random.Random(count), height / count, []
    for top in (index * breadth for index in range(count)):
        tone = mix(WOOD.base, WOOD.light, chance.uniform(0.15, 0.6))
        face = linear(mix(tone, WOOD.light), tone, WOOD.base)
        parts.append(rect(-4, top + 1, width + 8, breadth - 2, face, 3))
        for _ in range(round(width / 34)):
            start = f"M{chance.uniform(-20, width):.0f} {top + chance.uniform(0.2, 0.85) * breadth:.0f}"
            grain = f"{start}q20 {chance.randint(-3, 3)} {chance.randint(30, 70)} 0"
            parts.append(line(grain, WOOD.shade, 1.3, opacity=0.3))
    return drawing(width, height, rect(0, 0, width, height, WOOD.shade), *parts).clip()


def depths(height):
    """Darkens the middle of the lagoon behind a list, and leaves its sand alone."""
    return drawing(400, height, ellipse(200, height / 2, 200, height / 2,
                                        radial((0.5, HULL.shade, 0.25), (1, HULL.shade, 0))))


def rope(length, thickness=10):
    step = thickness * 0.8
    strands = [ellipse(index * step, thickness * 0.7, thickness * 0.36, thickness * 0.64,
                       linear(CREAM.light, CREAM.shade), 35, stroke=CREAM.outline, stroke_width=1.2)
               for index in range(math.ceil(length / step) + 1)]
    return drawing(length, thickness * 1.4, *strands)


def _jetty():
    nails = [circle(x, 28, 2.2, WOOD.outline, opacity=0.6) for x in range(22, 540, 45)]
    return (drawing(540, 118).place(planks(540, 110, 12, upright=True), y=63)
            .draw(*nails, rect(0, 8, 540, 22, linear((SHADOW, 0.45), (SHADOW, 0)))).place(rope(540, 12), y=9))


def _wallet():
    """The icons ride high in their frames, level with the counters beside them."""
    frames = {"jinbi_kuang.png": plate(240, 44, opacity=1)}
    animations = []
    for name, sparkles, treasure, pause in (("jinbi", "jinbixing", coin, 14),
                                            ("zuanshi", "zuashishan", gem, 17)):
        frames[f"{name}_shadow.png"] = shifted(treasure(48).pad(4).shadow(0, 3, 1.5), 0, 5)
        frames[f"{name}_small.png"] = shifted(treasure(26), 0, 6)
        shine = numbered(name + "sao_{:02}.png",
                         [*(shifted(glint, 0, 5) for glint in glints(treasure(48), 6, 22)), drawing(2, 2)])
        twinkle = numbered(sparkles + "_{:02}.png", [
            *(sparkle(24, WHITE).zoom(math.sin(math.pi * phase)).rotate(90 * phase) for phase in phases(6)),
            drawing(2, 2)])
        frames |= shine | twinkle
        animations += [Animation(name, 0.06, resting(shine, 28)),
                       Animation(f"{name}shan", 0.08, resting(twinkle, pause))]
    return frames, animations


def bake(out):
    """Writes the picture files; returns the frames and the animations."""
    out.picture("shuibo.png", ripple())
    out.picture("+1.png", lettering("+1", 52, LIME, rim=WHITE).canvas(90, 90))
    for number in (1, 2):
        out.picture(f"back0{number}.png", race_button(132, 62, HULL, "back", "BACK", pressed=number == 2))
    frames, animations = _wallet()
    frames |= {"ui_title.png": _header(), "ui_bottom.png": _jetty()}
    return frames | button_pair("next", 216, 76, GREEN, "play", "NEXT"), animations
