"""The more-games list and the information page."""

from bubble_board.animals import animal
from bubble_board.cells import stills
from bubble_board.props import PROPS, prop_icon
from bubble_board.shell import shell
from kit import *

from .controls import button_pair
from .splash import wisp


def _information():
    """A page taller than the screen: it opens on its upper 800, and the rest comes up as it scrolls."""
    def trio(*names):
        return row(*(animal(name, 54).canvas(64, 64).place(shell(64)) for name in names))

    def paragraph(picture, text):
        return column(picture, body_text(text, 17, width=290), gap=6)

    def special(frame, text):
        words = body_text(text, 15, width=234, align=0)
        return row(cells[frame].fit(52), drawing(234, words.height).place(words, 0, anchor=(0, 0.5)), gap=10)

    cells = stills()
    props = row(*(prop_icon(name, 54) for name in PROPS), gap=10)
    specials = column(
        special("bomb.png", "A shot beside a bomb lights it. Five shots later it blasts its neighbours away."),
        special("poison_ball.png", "A shot beside a poison ball sickens the animals around it: they cost "
                                   "points every 5 s."),
        special("buff_frozen_ball.png", "A shot beside a frozen ball ices its neighbours, which match again "
                                        "once a shot beside them cracks the ice."),
        special("buff_cob_web.png", "A shot beside a cobweb wakes its spider, which eats a neighbour 3 s "
                                    "later."),
        special("swirl.png", "A swirl pulls the next shot into a free cell beside it, through any bubbles "
                             "in its way."),
        gap=12)
    page = column(
        paragraph(trio("duck", "duck", "duck"), "Match three or more of a kind to set them free."),
        paragraph(trio("pig", "rabbit", "dolphin"), "Cut animals off, and they fall into the baskets."),
        paragraph(row(*(star(44) for _ in range(3)), gap=4),
                  "Free them all before the board comes down to the line or the bubbles run out. "
                  "The higher the score, the more stars."),
        specials,
        paragraph(props, "Trade coins for props in the shop."),
        row(wisp().outline(TEAL.outline, 3).scale(0.45), lettering("Fenwisp", 34, TEAL), gap=8), gap=24)
    top, margin = 60, 84
    board = panel(360, margin + page.height + 44, TEAL).place(page, y=margin, anchor=(0.5, 0))
    return drawing(540, 1260).place(board, y=top, anchor=(0.5, 0)).place(ribbon(370, 80, "Bubble Rescue"), y=80)


def frames():
    beads = (circle(*polar(32, 32, 22, 36 * step), 2.6 + step * 0.4, WHITE, opacity=0.3 + step * 0.07)
             for step in range(10))
    # The list's window is 378 x 480, and its middle lies 22 above this picture's.
    board = drawing(440, 680).place(panel(428, 548, PURPLE, NAVY), 219, 310)
    download = (60, 60, GREEN, "download")
    buttons = {**button_pair("DownLoad.png", "DownLoaded.png", *download),
               "disDownLoad.png": button(*download, disabled=True)}
    return {
        "MoreGameLayer.png": board.place(ribbon(340, 76, "More games"), 219, 40),
        "MoreGameCellBack.png": panel(372, 126, SKY, BLUE, radius=24, border=5, studs=False).place(
            well(80, 80, BLUE, 14), 82),
        "Loading.png": drawing(64, 64, *beads),
        "LogoLayer.png": _information(),
        **{name: drawing(96, 60).place(picture, 60) for name, picture in buttons.items()},
    }
