"""The list of achievements: its window, its rows and what each row asks of the player."""

from kit import *
from race_hud.layout import around, numbered, shifted
from race_hud.style import ACCENT, DECK, HULL, board, caption, chequers, title_sign

from . import cast

CONDITIONS = [
    "Build your combo\nup to 20",
    "Hold a full combo for\na distance of 20,000",
    "Hold a full combo for\na distance of 50,000",
    "Run into 5 mines\nin one race",
    "Run into 10 mines\nin one race",
    "Earn over 1,000 coins\nin one race",
    "Earn over 5,000 coins\nin one race",
    "Earn over 20,000 coins\nin one race",
    "Score over 11,000\npoints in one race",
    "Score over 51,000\npoints in one race",
    "Score over 101,000\npoints in one race",
    "Wreck 5 rival boats\nin one race",
    "Wreck 20 rival boats\nin one race",
    "Earn over 10,000 coins\nin one race",
    "Earn over 100,000\ncoins in one race",
    "Earn over 100,000\ncoins in one race",
    "Play on 5 different\ndays, then race",
    "Run into 100 mines\nin one race",
    "Wreck 200 rival boats\nin one race",
]

WINDOW = (265, 445)
TROPHY = (53, 59)  # Like the next, a point on a row, from its lower left corner.
SEAL = (412, 116)

# The board behind the rows, by its centre, and the band under the upper rail that heads the list. The rows
# scroll up to the rail, so the band is drawn over them; the first row rests just below it.
BOARD = (484, 640, 460)
HEADER = (708, 752)


def _rail(y):
    """Covers the edge at which the rows are cut off."""
    return button(484, 36, HULL, radius=14).place(chequers(24, 2, 6).clip(radius=3), y=15.5), WINDOW[0], y


def _header():
    """The part of the board that lies under the band, with the list's heading on it."""
    width, height, centre = BOARD
    top = centre + height / 2
    bottom, upper = HEADER
    page = board(width, height, radius=20, border=7).place(caption("EACH ONE PAYS COINS", 18), y=top - 727)
    return page.crop(0, top - upper, width, upper - bottom), WINDOW[0], (bottom + upper) / 2


def window():
    arrow = icon("next", 26, on=ACCENT).rotate(-90)
    width, height, centre = BOARD
    return {
        "chengjiu_top.png": title_sign("ACHIEVEMENTS", 380, 68),
        "maskboard_bottom.png": around(*WINDOW, (board(width, height, radius=20, border=7), WINDOW[0], centre)),
        "mask_board.png": around(*WINDOW, _header(), _rail(768)),
        "mask_board-black.png": around(*WINDOW, _rail(148)),
        "dizuo_huatiao.png": shifted(plate(16, 360), 0, 16),
        "up_huatiao01.png": shifted(round_button(42, ACCENT, arrow), 7, 0),
        "up_huatiao02.png": shifted(round_button(42, ACCENT, arrow, pressed=True), 7, 0),
    }


def _card():
    card = rect(3, 3, 446, 146, WHITE, 18)
    face = drawing(452, 156, rect(0, 0, 452, 156, linear(CREAM.light, CREAM.base, CREAM.shade)),
                   rect(0, 0, 452, 64, linear(HULL.light, (0.3, HULL.base), HULL.shade)),
                   chequers(5, 4, 16, WHITE, "none").fade(0.16).at(0, 0, (0, 0)),
                   rect(0, 63, 452, 4, ACCENT.base), line("M20 8H432", WHITE, 2, opacity=0.6))
    return drawing(452, 156, rect(3, 8, 446, 146, DECK.outline, 18), face.clip(card).body,
                   rect(3, 3, 446, 146, radius=18, stroke=DECK.outline, stroke_width=3),
                   plate(114, 36, opacity=1).at(386, 97))


def _medallion(hue, trophy):
    return drawing(88, 88, circle(44, 44, 40, ball(hue), stroke=DECK.outline, stroke_width=3),
                   circle(44, 44, 37, stroke=linear(WHITE, hue.light), stroke_width=3)).place(trophy)


def rows():
    """The open mark lays a grey trophy over the golden one that every row has."""
    won = _medallion(ACCENT, cast.cup(60).behind(rays(76))).place(sparkle(26), 64, 20)
    unwon = _medallion(SLATE, cast.cup(60, STEEL, SLATE))
    texts = (body_text(condition, 17, DECK.shade, leading=1.3).move(-8, 6).pad(10)
             for condition in CONDITIONS)
    return {
        "chengjiu_board.png": _card(),
        "jiangbei_single.png": won,
        "weiwanchen.png": around(320, 89, (badge(58, GREEN).place(icon("check", 34, on=GREEN)), *SEAL)),
        "weiwanchen_blackBG.png": around(240, 79, (unwon, *TROPHY), (padlock(42, STEEL), *SEAL)),
        **numbered("neirong_{:02}.png", texts),
    }
