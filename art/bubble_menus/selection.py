"""Choosing a world and a level: the evening sky, the world cards and the level buttons."""

from typing import Callable, NamedTuple

from bubble_board.animals import animal
from bubble_board.shell import shell
from kit import *

from . import landscapes
from .scenery import BASALT, FIR, LEAF, SANDSTONE, plant, scatter, specks, strew
from .tables import WORLDS, world_frames


class Look(NamedTuple):
    landscape: Callable
    hue: Hue
    resident: str
    mood: str
    spot: tuple  # Where the resident sits in the landscape.


_LOOKS = {
    "Forest": Look(landscapes.forest, GREEN, "rabbit", "happy", (118, 246)),
    "Desert": Look(landscapes.desert, GOLD, "pig", "wink", (142, 244)),
    "Icemount": Look(landscapes.icemount, SKY, "duck", "happy", (134, 238)),
    "Swamp": Look(landscapes.swamp, TEAL, "crocodile", "happy", (122, 240)),
    "Ocean": Look(landscapes.ocean, BLUE, "dolphin", "happy", (136, 206)),
    "Volcano": Look(landscapes.volcano, RED, "bird", "laugh", (106, 248)),
}
_UNLOCK_PRICE = 600
_PAGE = (540, 340)  # The game centres the lock at x 270 of a card, so a card is as wide as the screen.
_PLANET_RADIUS = 162
_DUSK = Hue("#ffe4e0", "#f7b4d2", "#d896d0", "#5a3a8c")


def _open_card(look):
    x, y = look.spot
    scene = look.landscape()
    if look.resident != "dolphin":
        scene = scene.draw(ellipse(x + 2, y + 40, 34, 7, SHADOW, opacity=0.3, filter=blur(2)))
    scene = scene.place(animal(look.resident, 92, look.mood, wave=35), x, y).draw(
        rect(0, 0, scene.width, scene.height, radius=26, stroke=SHADOW, stroke_width=6, opacity=0.4,
             filter=blur(2.5)))
    frame = panel(408, 338, look.hue, radius=42, border=10, studs=False)
    return frame.place(scene.clip(radius=26), y=164).canvas(*_PAGE)


def _chain(length):
    def link(x, half_width, half_height):
        box = (x - half_width, 12 - half_height, 2 * half_width, 2 * half_height)
        return (rect(*box, radius=9, stroke=STEEL.outline, stroke_width=7.5)
                + rect(*box, radius=9, stroke=linear(STEEL.light, STEEL.shade), stroke_width=4.2))

    return drawing(length, 24, *(link(x, 13, 7.5) for x in range(0, length, 36)),
                   *(link(x + 18, 10, 0.5) for x in range(0, length, 36))).shadow()


def _locked_card(look):
    """The world is still caught in a bubble, behind chains that meet under the lock."""
    chain = _chain(180)
    scene = (look.landscape().canvas(292, 292).tint(NAVY.base, 0.14)
             .place(chain.rotate(38), 70, 198).place(chain.rotate(-38), 222, 198))
    globe = scene.clip(circle(146, 146, 143, WHITE)).place(shell(292))
    return drawing(*_PAGE).place(globe, y=162)


def _lock():
    price = plate(124, 44, opacity=1).place(row(coin(30), lettering(str(_UNLOCK_PRICE), 25), gap=2))
    return drawing(140, 180).place(padlock(92).shadow(), y=54).place(price, y=112)


def _world_cards():
    for world in WORLDS:
        look = _LOOKS[world]
        title = lettering(world, 58, look.hue, rim=WHITE)
        yield from zip(world_frames(world), (title, _open_card(look), _locked_card(look)))


def _sky():
    night = linear("#171a5c", (0.35, "#34349a"), (0.62, "#7a4fc0"), (0.82, "#e483bd"), (1, "#ffd6a0"))
    crescent = path("M40 4A30 30 0 1 0 62 46A25 25 0 0 1 40 4Z", lit(CREAM))
    return drawing(
        540, 960, rect(0, 0, 540, 960, night),
        ellipse(110, 300, 220, 70, "#3fa4ff", -32, opacity=0.36, filter=blur(50)),
        ellipse(460, 400, 200, 60, "#e070ff", -32, opacity=0.36, filter=blur(50)),
        specks(SKY.light, scatter(11, 190, (0, 0, 540, 720), (0.5, 1.3)), 0.7),
        specks(WHITE, scatter(12, 34, (0, 0, 540, 640), (1.3, 2))),
        strew(sparkle(30), [(36, 44, 22), (250, 30, 16), (28, 250, 26), (512, 290, 18), (34, 480, 16),
                            (510, 540, 24), (92, 690, 16), (420, 28, 20), (452, 700, 14)]),
        drawing(70, 70, crescent).glow(YELLOW.light, 10, 0.8).at(436, 170),
        group(cloud(230, 2, _DUSK).at(10, 750), cloud(200, 1, _DUSK).at(540, 730), opacity=0.35),
        group(cloud(300, 1, _DUSK).at(10, 846), cloud(300, 0, _DUSK).at(540, 836), opacity=0.7),
        cloud(300, 2, _DUSK).at(10, 916), cloud(300, 1, _DUSK).at(560, 916),
        # A setting sun lies exactly behind the planet, which the world selection draws half transparent.
        circle(270, 990, 340, radial((0.45, "#fff2c0"), (0.66, "#ffe6b8", 0.6), (1, "#ffd6b0", 0))),
        circle(270, 990, _PLANET_RADIUS, radial((0.6, "#ffc94a"), (1, "#fffbd8")))).clip()


def _planet():
    """A little globe with something of every world on its rim. The screen shows its top as it turns."""
    size, radius = 450, _PLANET_RADIUS
    middle = size / 2
    skyline = [("tree", LEAF, 66), ("cottage", RED, 52), ("pine", FIR, 62), ("mushroom", RED, 28),
               ("cactus", GREEN, 52), ("rock", SANDSTONE, 40), ("snowy pine", FIR, 64), ("crystal", SKY, 40),
               ("tree", PINK, 62), ("reeds", LEAF, 40), ("palm", LEAF, 66), ("coral", PINK, 36),
               ("rock", BASALT, 44), ("pine", FIR, 56), ("cottage", BLUE, 48), ("bush", LEAF, 44),
               ("tree", ORANGE, 64), ("flower", PINK, 30)]
    ground = drawing(size, size, circle(middle, middle, radius, radial((0.6, LEAF.shade), (0.86, LEAF.base),
                                                                      (1, LEAF.light)),
                                        stroke=LEAF.outline, stroke_width=2.5))
    pond = path("M180 104Q200 84 232 92Q272 88 268 112Q258 132 226 126Q186 134 180 104Z", lit(SKY),
                stroke=CREAM.base, stroke_width=4) + line("M204 104h20M230 114h18", WHITE, 2.4)
    for turn in range(0, 360, 90):
        meadow = (pond + plant("flower", SNOW, (296, 112, 20)) + plant("grass", LEAF, (160, 116, 18))
                  + plant("bush", FIR, (226, 162, 36)))
        ground = ground.place(drawing(size, size, meadow).rotate(turn))
    for index, (name, hue, height) in enumerate(skyline):
        upright = drawing(size, size, plant(name, hue, (middle, middle - radius + 5, height)))
        ground = ground.behind(upright.rotate(index * 360 / len(skyline)))
    return ground


def _level_button(hue):
    """The number goes 28 below the top; the stars go into the sockets, 16 apart."""
    block = button(68, 88, hue, radius=18)
    sockets = (star(19, hue).tint(hue.outline, 0.85).at(18 + 16 * index, 66) for index in range(3))
    return block.draw(rect(8, 55, 52, 21, hue.shade, 10, opacity=0.8), *sockets)


def frames():
    dots = (circle(12.5 + 23 * page, 12, 6, NAVY.shade, stroke=SKY.light, stroke_width=2)
            for page in range(len(WORLDS)))
    closed = button(68, 88, Hue("#8f8fd8", "#6462b8", "#47449a", "#221f5c"), radius=18)
    return {
        **dict(_world_cards()),
        "Level_BackGround.png": _sky(),
        "Celestial_Body.png": _planet(),
        "Cloud.png": cloud(200, 0, SNOW._replace(base="#fff0f4", shade=_DUSK.base)).canvas(212, 100),
        "Story_Lock.png": _lock(),
        "Slash.png": drawing(144, 44).place(label("/", 28, NAVY), 71),
        "Point.png": drawing(140, 24, *dots),
        "Pointed.png": star(26).canvas(27, 28),
        "UnLock.png": _level_button(GREEN),
        "Lock.png": closed.place(padlock(40, STEEL), y=40),
        "Star_Small.png": drawing(28, 32).place(star(22), y=12),
    }
