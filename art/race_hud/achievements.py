"""The achievements' names and the banner that announces one."""

from kit import *

from .layout import around, numbered, resting
from .style import DECK, board, caption, speed_text

NAMES = [
    "Combo King", "In the Groove", "Unstoppable", "Mine Bumper", "Hard Hat", "Pocket Money", "Piggy Bank",
    "Treasure Hunter", "Rising Star", "River Ace", "Living Legend", "Rival Wrecker", "Boat Buster",
    "Gold Rush", "Money Boat", "River Tycoon", "Old Salt", "Bombproof", "Last Boat Afloat",
]


def _banner():
    trophy = icon("trophy", 62, GOLD).behind(halo(84, YELLOW.light).fade(0.6))
    return around(270, 680, (board(430, 112, GOLD, DECK, border=8), 270, 690),
                  (trophy.rotate(-10), 102, 694), (trophy.rotate(10), 438, 694),
                  (row(coin(20), caption("REWARD PAID", 13), gap=4), 270, 670),
                  (ribbon(270, 54, "ACHIEVEMENT", RED), 270, 744))


def bake(_):
    """Returns the frames and the animations."""
    names = numbered("name_{:02}.png", (speed_text(name, 26, GOLD, 260) for name in NAMES))
    banner = _banner()
    steps = [banner.zoom(*size) for size in ((0.1, 0.1), (0.28, 0.25), (0.5, 0.46), (0.76, 0.72))] + [banner]
    opening = numbered("chengjiutiaochu_{:02}.png", steps, first=7)
    return names | opening, [
        Animation("chengjiu0", 0.04, list(opening)),
        Animation("chengjiu1", 0.1, resting(["chengjiutiaochu_11.png"], 12)),
        Animation("chengjiu2", 0.04, list(reversed(opening))),
    ]
