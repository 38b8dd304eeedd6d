"""The buttons of a race, and the hand that teaches them."""

from kit import *

from .items import symbol
from .layout import numbered
from .style import ACCENT, DECK, caption, guide


def steering(arrow, pressed):
    """Glass, so that the river shows through."""
    hue = ACCENT if pressed else DECK
    pad = drawing(150, 150, circle(75, 75, 53, ball(hue), opacity=0.9 if pressed else 0.5),
                  circle(75, 75, 53, stroke=DECK.outline, stroke_width=8, opacity=0.6),
                  circle(75, 75, 53, stroke=linear(WHITE, SKY.light), stroke_width=4),
                  ellipse(75, 50, 37, 22, linear((WHITE, 0.4), (WHITE, 0))))
    return pad.place(icon(arrow, 66, on=hue)).zoom(0.94 if pressed else 1)


def _skill(size, hue, emblem, word, **state):
    picture = round_button(size, hue, **state).place(emblem, y=size * 0.39)
    return picture.place(caption(word, size * 0.19, hue), y=size * 0.72)


def dash_button():
    return _skill(88, BLUE, icon("bolt", 50, YELLOW, on=DECK), "DASH")


def fire_button():
    return _skill(104, RED, symbol("shells", 58), "FIRE")


def _tapping_hand():
    """It comes from above, since most lessons are about a button at the screen's lower or right edge.

    The fingertip is up and left of the middle, where the lessons put their button.
    """
    tip = (72, 96)
    glove = drawing(200, 240).place(hand(78).flip_x(), *tip, (0.61, 0.04)).rotate(204, tip)
    for lift, ring in ((10, 0), (7, 0), (3, 0), (0, 10), (0, 18), (2, 25), (6, 30), (9, 0)):
        ripple = circle(*tip, ring, stroke=YELLOW.light, stroke_width=7 - ring / 6, opacity=1.3 - ring / 32)
        yield drawing(200, 240, ripple).place(glove.move(lift * 0.4, -lift))


def bake(out):
    """Writes the picture files; returns the frames and the animations."""
    for side, arrow in (("left", "back"), ("right", "next")):
        out.picture(f"{side}01.png", steering(arrow, False))
        out.picture(f"{side}02.png", steering(arrow, True))
    dash = dash_button()
    for name, picture in numbered("JS-Button{:02}.png", (dash, dash.pressed(), dash.greyed())).items():
        out.picture(name, picture)

    taps = numbered("jiaoxue ({}).png", _tapping_hand())
    frames = {
        "wuqi_hui.png": fire_button(),
        "pause_button01.png": round_button(64, ACCENT, "pause"),
        "pause_button02.png": round_button(64, ACCENT, "pause", pressed=True),
        "meinv (13).png": guide(160),
        "meinv (15).png": guide(120, "wink", "point"),
    }
    return frames | taps, [Animation("shou", 0.09, list(taps))]
