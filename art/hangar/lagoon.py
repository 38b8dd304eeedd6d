"""The water behind the hangar, which is also the water of the beach stage."""

import math
import random

from kit import *

WIDTH, HEIGHT = 640, 960


def _cut(polygon, seed, other):
    """The part of `polygon` that is nearer to `seed` than to `other`. Points are complex numbers."""
    def beyond(point):
        return ((point - (seed + other) / 2) * (other - seed).conjugate()).real

    kept = []
    for start, end in zip(polygon, polygon[1:] + polygon[:1]):
        if beyond(start) <= 0:
            kept.append(start)
        if beyond(start) * beyond(end) < 0:
            kept.append(start + (end - start) * beyond(start) / (beyond(start) - beyond(end)))
    return kept


def _rippled(point):
    """Path coordinates, bent by ripples of which a whole number fit in HEIGHT."""
    x, y = point.real, point.imag
    along = 2 * math.pi * y / HEIGHT
    return f"{x + 7 * math.sin(9 * along + x / 47):.1f} {y + 7 * math.sin(x / 19 + 4 * along):.1f}"


def _rounded(polygon):
    """The outline with its corners cut three times over."""
    for share in (0.2, 0.25, 0.25):
        polygon = [start + (end - start) * step for start, end in zip(polygon, polygon[1:] + polygon[:1])
                   for step in (share, 1 - share)]
    return "M" + "L".join(map(_rippled, polygon)) + "Z"


def _light_net(chance, columns, rows, thread):
    """Path data of the net that sunlight throws on a sandy bed; it repeats every HEIGHT."""
    seeds = [complex((x + chance.random()) * WIDTH / columns, (y + chance.random()) * HEIGHT / rows)
             for x in range(-2, columns + 2) for y in range(rows)]
    seeds = [seed + shift * HEIGHT * 1j for seed in seeds for shift in (-1, 0, 1)]
    data = f"M-50 -50H{WIDTH + 50}V{HEIGHT + 50}H-50Z"
    for seed in (seed for seed in seeds if -200 < seed.imag < HEIGHT + 200):
        cell = [seed + 200 * corner for corner in (-1 - 1j, 1 - 1j, 1 + 1j, -1 + 1j)]
        for other in seeds:
            if 0 < abs(other - seed) < 300:
                cell = _cut(cell, seed, other + (seed - other) / abs(seed - other) * thread)
        data += _rounded(cell)
    return data


def water():
    chance = random.Random(8)

    def scattered(count, draw):
        spots = [(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), chance.uniform(0.6, 1))
                 for _ in range(count)]
        return "".join(draw(x, y + shift, size) for x, y, size in spots for shift in (-HEIGHT, 0, HEIGHT))

    def patch(colour):
        return lambda x, y, size: ellipse(x, y, 190 * size, 150 * size, radial((colour, 0.4), (colour, 0)))

    depth = linear("#4fdccf", (0.25, "#1fbfd4"), (0.5, "#17aed6"), (0.75, "#1fbfd4"), "#4fdccf", end=(1, 0))
    return drawing(
        WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, depth),
        scattered(8, patch("#0c8fcb")), scattered(7, patch("#62e6d8")),
        path(_light_net(chance, 5, 9, 7), "#0875b4", fill_rule="evenodd", opacity=0.13, filter=blur(3)),
        path(_light_net(chance, 7, 14, 2.5), "#e4fff8", fill_rule="evenodd", opacity=0.17, filter=blur(0.9)),
        scattered(16, lambda x, y, size: sparkle(15 * size, WHITE).fade(0.6).at(x, y)))


def ripple():
    rings = radial((0.42, WHITE, 0), (0.52, WHITE, 0.35), (0.55, WHITE, 0), (0.62, WHITE, 0),
                   (0.74, WHITE, 0.55), (0.77, WHITE, 0), (0.82, WHITE, 0), (0.96, WHITE, 0.8), (1, WHITE, 0))
    return drawing(280, 280, circle(140, 140, 140, rings))
