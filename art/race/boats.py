"""The speedboats, seen from above with the bow up. They are vectors, so scale them as far as you like."""

from typing import NamedTuple

from kit import (BLUE, GOLD, LIME, NAVY, ORANGE, PINK, PURPLE, RED, SKY, SLATE, SNOW, STEEL, TEAL, YELLOW,
                 Hue, ball, drawing)

from .relief import sketch, tube

WIDTH, HEIGHT = 96, 144
PLAYER_BOATS = 6
ENGINE_OFFSET = 22


class Design(NamedTuple):
    hull: str
    engine: Hue
    helmet: Hue
    suit: Hue
    ears: str
    seat: int = 84  # How far behind the top of the picture the pilot's head is.


DESIGNS = [
    Design("gale", ORANGE, RED, BLUE, "bear"),
    Design("blaze", SLATE, YELLOW, ORANGE, "fox"),
    Design("rainbow", PURPLE, SNOW, TEAL, "rabbit", 80),
    Design("halo", GOLD, SKY, SNOW, "wings"),
    Design("outlaw", LIME, ORANGE, SLATE, "horns", 86),
    Design("razor", NAVY, PINK, SNOW, "fox", 86),
    Design("shark", SLATE, PURPLE, RED, "horns", 90),
    Design("corsair", RED, SLATE, STEEL, "bear", 94),
]


def boat(number):
    """Boats 0 to 5 are the player's, by price; 6 and 7 are the rivals."""
    design = DESIGNS[number]
    engine = sketch("hulls/engine", cowl=tube(design.engine))
    pilot = sketch("hulls/pilot", show=design.ears, helmet=design.helmet, dome=ball(design.helmet),
                   suit=design.suit)
    picture = sketch(f"hulls/{design.hull}").place(pilot, y=design.seat)
    for side in (-1, 1):
        picture = picture.place(engine, WIDTH / 2 + side * ENGINE_OFFSET, 126)
    return picture


def shadow(number):
    """What the boat casts on the water; the game lays the boat 9 above its middle."""
    return drawing(92, 134).place(boat(number).zoom(0.93, 0.88).tint("#06305c").blur(2).fade(0.45), 48, 68)


def airborne(number, height):
    """The boat in a jump, `height` from 0 to 1: nearer the eye, with its shadow left below."""
    below = shadow(number).zoom(1 - 0.3 * height).fade(1 - 0.2 * height)
    flying = boat(number).scale(1 + 0.4 * height, 1 + 0.33 * height)
    return (drawing(180, 260).place(below, 90 + 40 * height, 139 + 46 * height)
            .place(flying, y=130 - 24 * height))
