"""Skipper, the pirate, their boats and the cup that they both want."""

import math
from random import Random

from kit import *
from race_hud.style import guide

from .landscape import HERE

SHARK = Hue("#8d8fc4", "#5d5f96", "#3d3e6b", "#1b1f30")


def cup(size, hue=GOLD, foot=NAVY):
    return load(HERE / "cup.svg", hue=hue, foot=foot).fit(size)


def pirate(height, loot=True):
    picture = load(HERE / "pirate.svg")
    if loot:
        picture = picture.behind(cup(130).rotate(12).place(sparkle(46), 100, 16), 270, 104)
    return picture.scale(height / picture.height)


def _crewed(driver, markings, **hues):
    file = HERE / "speedboat.svg"
    cockpit = rect(-100, -200, 640, 340, WHITE) + ellipse(182, 140, 86, 25, WHITE)
    seated = drawing(440, 280).place(driver, 180, 178, (0.5, 1)).clip(cockpit)
    body = load(file, only="body", show=markings, **hues)
    return body.place(seated).place(load(file, only="windscreen", **hues))


def skippers_boat(mood="happy", pose="wave"):
    """440 x 280, heading right. The driver's head stands out above the box."""
    return _crewed(guide(226, mood, pose), "livery", hull=RED, deck=SNOW, trim=BLUE)


def pirates_boat(loot=True):
    return _crewed(pirate(226, loot), "jaws", hull=SHARK, deck=SHARK, trim=PURPLE)


def _jet(x, y, length, angle, fill):
    """A curling tongue of water that is thrown from (x, y)."""
    tongue = "M0 0C2-30-2-56-18-72Q-24-80-15-79Q-8-76-3-68Q-8-88-24-100Q-28-108-18-105C10-86 26-44 28 0Z"
    return path(tongue + "M-30-110q-10-8-13-3t13 3Z", fill,
                transform=f"translate({x:.1f} {y:.1f}) rotate({angle:.1f}) scale({length / 110:.3f})")


def _foam(spine, phase, seed):
    """Churning froth along a run of (x, y, radius)."""
    random, puffs = Random(seed), []
    for (x0, y0, r0), (x1, y1, r1) in zip(spine, spine[1:]):
        for step in range(4):
            along = (step + phase) / 4
            puffs.append((x0 + (x1 - x0) * along, y0 + (y1 - y0) * along, r0 + (r1 - r0) * along))
    puffs = [(x, y + r * 0.3 * math.sin(x * 0.11), r * (1 + 0.2 * math.sin(x * 0.23))) for x, y, r in puffs]
    bubbles = [circle(x + random.uniform(-6, 6), y + r * 0.3, r * 0.16, SKY.light) for x, y, r in puffs[::2]]
    return group(*(circle(x, y + 4, r + 2, "#8fdcfb") for x, y, r in puffs),
                 *(circle(x, y + 1, r, "#d5f4ff") for x, y, r in puffs),
                 *(circle(x - 1, y - r * 0.2, r * 0.84, WHITE) for x, y, r in puffs), *bubbles)


def _drops(x, y, reach, angles, phase, seed):
    random, drops = Random(seed), []
    for _ in range(16):
        flight, angle = (random.random() + phase) % 1, random.uniform(*angles)
        drop_x, drop_y = polar(x, y, reach * (0.55 + 0.45 * flight), angle)
        drops.append(circle(drop_x, drop_y + 14 * flight ** 2, random.uniform(4, 7) * (1.1 - flight), WHITE,
                            stroke=SKY.light, stroke_width=1))
    return "".join(drops)


def planing(boat, phase=0.0):
    """A boat at full speed in its spray, 540 x 400. The motion repeats as `phase` goes from 0 to 1."""
    def swell(shift):
        return math.sin(2 * math.pi * (phase + shift))

    def fan(x, y, jets):
        layers = ((1, linear(WHITE, SKY.light, SKY.base)), (0.68, linear(WHITE, WHITE, SKY.light)))
        return "".join(_jet(x + shift, y, length * size * (1 + 0.08 * swell(index * 0.37)), angle, fill)
                       for size, fill in layers for index, (shift, length, angle) in enumerate(jets))

    tail = fan(112, 338, [(-6, 80, -62), (-10, 108, -40), (-12, 140, -22), (-10, 172, -7), (4, 192, 7),
                          (22, 180, 22)])
    bow = group(fan(0, 0, [(0, 66, -64), (-4, 92, -40), (0, 96, -14)]), transform="matrix(-1 0 0 1 408 346)")
    side = fan(0, 0, [(360, 58, -34), (310, 62, -44), (256, 66, -52), (200, 64, -58), (150, 58, -62)])
    return drawing(
        540, 400, ellipse(290, 350, 190, 20, BLUE.shade, opacity=0.5, filter=blur(7)), tail, bow,
        _drops(110, 330, 190, (-30, 6), phase, 1), _drops(410, 340, 116, (25, 85), phase, 2),
        boat.rotate(-9 + 0.5 * swell(0.25)).at(286, 216 + 2 * swell(0)),
        group(side, transform="translate(0 356)"),
        _foam([(440, 336, 5), (384, 344, 15), (310, 354, 17), (230, 358, 19), (150, 354, 21), (84, 344, 20),
               (26, 338, 4)], phase, 3))
