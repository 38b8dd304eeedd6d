"""The list of boats. A panel's pieces are laid out by their x in the list and their height above its boat."""

from kit import *
from race.boats import PLAYER_BOATS, boat
from race_hud.layout import around, glints, numbered, resting, shifted
from race_hud.style import (ACCENT, DECK, HULL, PALE, board, button_pair, caption, guide, lifebuoy,
                            race_button, title_sign)

from .chrome import depths, planks

STATISTICS = ("ATK", "HP", "DEF", "SPD")
_CLASSES = [("ROOKIE", GREEN), ("SPORT", TEAL), ("PRO", BLUE), ("ELITE", PURPLE),
            ("MASTER", RED), ("LEGEND", ACCENT)]

_PANEL = (468, 204)
_PANEL_CENTRE = (242, -4)
_TICK = (176, 66)

# The game places the four bars from the lower left corner of the sidebar, which is far taller than they.
_SIDEBAR = (230, 268)
_BAR_LIFT = 88


def _sidebar():
    page = drawing(206, 192, rect(0, 0, 200, 192, linear(DECK.light, (0.3, DECK.base), DECK.shade), 16),
                   rect(0, 6, 200, 40, DECK.outline, opacity=0.4), line("M200 4V188", HULL.outline, 9),
                   line("M200 4V188", HULL.light, 4))
    pieces = [(page, 118, -4), (round_button(34, GREEN, "check"), *_TICK)]
    for word, height in zip(STATISTICS, (56, 41, 24, 8)):
        y = height + _BAR_LIFT - 40 - _SIDEBAR[1] / 2
        pieces += [(drawing(149, 13, rect(0, 0, 149, 13, DECK.outline, 7)), 127.5, y),
                   (body_text(word, 11, PALE), 38, y)]
    return around(130, -40, *pieces).canvas(*_SIDEBAR)


def _pontoon(length):
    """The boat's berth, which also hides the shore behind the list."""
    bollards = [circle(15, y, 6, ball(STEEL), stroke=STEEL.outline, stroke_width=2)
                for y in (44, length - 44)]
    deck = drawing(50, length).place(planks(48, length, 9).clip(), 26)
    return deck.draw(rect(0, 0, 4, length, WOOD.outline), *bollards).clip(rect(-40, 0, 90, length, WHITE, 20))


def _panel_frame():
    width, height = _PANEL
    rim = [rect(6, 6, width - 12, height - 12, radius=20, stroke=paint, stroke_width=pen)
           for paint, pen in ((HULL.outline, 12), (linear(WHITE, HULL.light, HULL.base), 7))]
    frame = drawing(width, height, *rim).behind(_pontoon(height - 12), width - 6, anchor=(1, 0.5))
    return around(245, -10, (frame, *_PANEL_CENTRE))


def _lane_rope():
    """A string of floats that marks where the list is cut off."""
    floats = [rect(x, 1, 22, 14, lit(SNOW if x % 48 else RED), 6, stroke=DECK.outline, stroke_width=1.6)
              for x in range(0, 540, 24)]
    return drawing(540, 22, line("M0 8H540", DECK.outline, 3), *floats).shadow(0, 3, 1.5).move(0, 1)


def _cover():
    """Dims a panel that is not chosen, and hides its tick."""
    width, height = _PANEL
    shade = drawing(width, height, rect(6, 6, width - 12, height - 12, DECK.outline, 20, opacity=0.27))
    socket = drawing(38, 38, circle(19, 19, 17.5, DECK.outline, stroke=DECK.base, stroke_width=2.5))
    return around(245, -10, (shade, *_PANEL_CENTRE), (socket, *_TICK))


def _chain(links):
    rings = [rect(3, index * 26 + 2, 14, 22, radius=7, stroke=colour, stroke_width=pen)
             for index in range(links) for colour, pen in ((STEEL.outline, 6.5), (lit(STEEL), 3.5))]
    joints = [rect(7, index * 26 + 18, 6, 16, lit(STEEL), 3, stroke=STEEL.outline, stroke_width=1.5)
              for index in range(links - 1)]
    return drawing(20, links * 26, *rings, *joints)


def _for_sale():
    """The lock's box is also the area in which a tap chooses the boat."""
    price = around(245, 0, (plate(132, 34, opacity=1), 246, -56))
    frames = {"locked.png": price.canvas(*_PANEL), "lianzi.png": shifted(_chain(2), -33, 68)}
    for number in (1, 2):
        lock = round_button(68, GOLD, pressed=number == 2).place(icon("lock", 29, on=GOLD), y=22)
        frames[f"suolian0{number}.png"] = shifted(lock.place(caption("BUY", 15, GOLD), y=46), -33, 14)
    return frames


def _showroom():
    """The game turns a boat's bow to the left and these frames back again, so they are drawn turned."""
    frames, animations = {}, []
    for number in range(PLAYER_BOATS):
        hull = boat(number).rotate(-90).canvas(146, 98)
        frames[f"saiting_00{number + 1}-light.png"] = hull.pad(18).tint(YELLOW.light).glow(YELLOW.light, 6, 2)
        scan = numbered(f"saisao{number}_{{}}.png", [*glints(hull, 6, 34), drawing(2, 2)])
        frames |= scan
        animations.append(Animation(f"saisao{number}", 0.06, resting(scan, 20)))

        word, hue = _CLASSES[number]
        rank = race_button(120, 32, hue).place(caption(word, 15, hue), y=14)
        stars = row(*(star(19, GOLD if index <= number else SLATE) for index in range(PLAYER_BOATS)))
        frames[f"deng{number}.png"] = around(90, 20, (rank, 86, 29), (stars, 86, 1))
    return frames, animations


def _notice():
    """It follows a purchase whether or not the wallet sufficed, so it has to suit both."""
    words = column(caption("BOAT DEALER", 21),
                   body_text("Got the price? She's yours!\nShort? Race for more.", 15, PALE), gap=2)
    return around(270, 480, (board(410, 210, ACCENT), 283, 502), (guide(186, "wink"), 166, 518),
                  (words, 356, 540))


def bake(out):
    """Writes the picture files; returns the frames and the animations."""
    out.picture("black02_bg0.png", around(270, 480, (depths(590), 270, 476), (_lane_rope(), 270, 771)))
    frames, animations = _showroom()
    frames |= _for_sale() | button_pair("modify", 132, 62, ACCENT, "gear", "TUNE") | {
        "xuanze_top.png": title_sign("BOATS"),
        "xuanze-mask.png": around(282, 452, (_lane_rope(), 270, 141)),
        "xuanze-kuang.png": _panel_frame(),
        "checkin.png": _cover(),
        "germem0 (1).png": _sidebar(),
        "germem0 (2).png": shifted(bar(145, 11, YELLOW), 0, _BAR_LIFT),
        "huatiao.png": drawing(36, 420).place(plate(16, 320)),
        "huakuai.png": lifebuoy(34, 0.28),
        "xinb.png": shifted(drawing(12, 12, circle(6, 6, 5, WOOD.outline)), 15, 0),
        "xinh.png": shifted(drawing(12, 12, circle(6, 6, 4, ball(YELLOW))), 15, 0),
        "109.png": _notice(),
        "buy (1).png": shifted(race_button(124, 54, GREEN, "check", "OK"), 14, 4),
        "buy (2).png": shifted(race_button(124, 54, GREEN, "check", "OK", pressed=True), 14, 4),
    }
    return frames, animations
