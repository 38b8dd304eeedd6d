"""The flash that answers a purchase, and the rings on the water."""

from kit import *
from race_hud.layout import phases


def burst(size, count=7):
    """A ring of light that throws out sparkles, ending on a blank frame."""
    middle = size / 2
    for phase in phases(count):
        reach = middle * 0.84 * phase ** 0.55
        ring = circle(middle, middle, reach * 0.9, stroke=GOLD.base, stroke_width=size * 0.09 * (1 - phase),
                      opacity=1.1 - phase)
        picture = drawing(size, size, ring).place(halo(reach * 2.2, WHITE).fade((1 - phase) ** 2))
        for index in range(10):
            spark = sparkle(size * 0.26 * (1.15 - phase) * (1 - index % 2 * 0.35), GOLD.base)
            spot = polar(middle, middle, reach * (1 - index % 2 * 0.2), index * 36 + 10)
            picture = picture.place(spark, *spot)
        yield picture
    yield drawing(2, 2)


def ripple():
    rings = radial((0.42, WHITE, 0), (0.52, WHITE, 0.35), (0.55, WHITE, 0), (0.62, WHITE, 0),
                   (0.74, WHITE, 0.55), (0.77, WHITE, 0), (0.82, WHITE, 0), (0.96, WHITE, 0.8), (1, WHITE, 0))
    return drawing(280, 280, circle(140, 140, 140, rings))
