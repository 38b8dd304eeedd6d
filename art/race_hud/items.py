"""The items that a player takes into a race. The shop and the race show the same pictures."""

from pathlib import Path
from typing import NamedTuple

from kit import *

from .style import caption


def symbol(name, size):
    """One of the drawings in symbols.svg."""
    return load(Path(__file__).parent / "symbols.svg", only=name).fit(size)


class Item(NamedTuple):
    frame: str  # The start of its icons' names.
    card: str  # The start of its shop card's name.
    hue: Hue
    emblem: Picture
    figure: str
    title: str
    effect: str


_COINS = drawing(100, 100).place(coin(72), 36, 40).place(coin(76), 62, 60)
_CHEVRONS = row(*[icon("next", 100, YELLOW, on=RED)] * 2, gap=-64).fit(124).canvas(100, 100).rotate(-90)

MYSTERY = Item("suiji", "suiji", PURPLE, symbol("gift", 100), "?", "MYSTERY BOX",
               "One of four surprises,\npicked at random")
ITEMS = [
    Item("break_30%", "break", TEAL, symbol("shield", 100), "-30%", "ARMOUR", "Hits cost 30%\nless health"),
    Item("coin_20%", "coin", GREEN, _COINS, "x2", "DOUBLE LOOT", "Coins and gems\ncount twice"),
    Item("time_20%", "time", SKY, symbol("stopwatch", 100), "+20%", "STOPWATCH",
         "Speed strips boost\nyou 20% longer"),
    Item("bullet_20%", "bullet", PURPLE, symbol("shells", 100), "+20%", "BIG SHOTS",
         "Your guns hit\n20% harder"),
    Item("chongci", "chongci", BLUE, icon("bolt", 100, YELLOW, on=NAVY), "", "DASH",
         "Tap it in a race for a\nshielded burst of speed"),
    Item("jump-card", "jump-card", ORANGE, symbol("rocket", 100), "", "HEAD START",
         "Rocket off the start\nline behind a shield"),
    Item("combo+10", "combo+10", PINK, _CHEVRONS, "+10", "HOT START", "Begin the race with\na combo of 10"),
    Item("low_50%", "low", LIME, symbol("mine", 100), "-50%", "CLEAR WATER",
         "Half the rivals and\nfewer obstacles"),
    Item("score_10%", "score", BLUE, star(100), "+10%", "STAR BONUS",
         "Gates and combo items\npay extra points"),
    # A race shows the hot start's small icon for this one, so the two look alike.
    Item("combo+100%", "combo+100%", PINK, _CHEVRONS, "x2", "TWIN COMBO", "Your combo grows\ntwice as fast"),
]


def tile(size, hue, emblem):
    """An emblem on a sunburst in a rounded square."""
    face = drawing(100, 100, rect(0, 0, 100, 100, ball(hue))).place(rays(170, WHITE).fade(0.55))
    return drawing(100, 100, rect(1, 1, 98, 98, hue.outline, 24),
                   rect(4.5, 4.5, 91, 91, linear(WHITE, hue.light), 21),
                   face.clip(rect(9, 9, 82, 82, WHITE, 17)).body,
                   emblem.fit(74).shadow(1, 3, 1.5).at(50, 49)).fit(size)


def _large(item):
    picture = tile(68, item.hue, item.emblem)
    if item.figure:
        picture = picture.place(caption(item.figure, 16), 65, 55, (1, 0.5))
    return picture


def _small(item):
    disc = circle(19, 19, 15.5, ball(item.hue), stroke=WHITE, stroke_width=2)
    return drawing(38, 38, circle(19, 19, 18, item.hue.outline), disc).place(item.emblem.fit(27))


def frames():
    yield f"{MYSTERY.frame}.png", _large(MYSTERY)
    for item in ITEMS:
        yield f"{item.frame}.png", _large(item)
        yield f"{item.frame}_small.png", _small(item)
        yield f"{item.frame}_small_gray.png", _small(item).greyed().tint(NAVY.shade, 0.45).fade(0.85)
    yield "daojutishikuang.png", drawing(80, 80, rect(1.5, 1.5, 77, 77, lit(GOLD), 22, stroke=GOLD.outline,
                                                      stroke_width=2.5))
