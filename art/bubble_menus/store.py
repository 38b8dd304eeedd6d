"""The store: a market stall, and a card and a price button for each prop."""

from bubble_board.props import prop_icon
from kit import *

from .controls import button_pair, purse
from .tables import OFFERS

_BOARDS = Hue("#5c3018", "#7a4424", "#6a381c", "#2e160a")
_TILE_HUES = (PINK, GOLD, PURPLE, TEAL, BLUE)


def _awning(width, height, stripes=9):
    def stripe(index):
        hue = CREAM if index % 2 else RED
        top, step, foot = (width - 64) / stripes, (width - 8) / stripes, height - 34
        left = 4 + index * step
        edge = {"stroke": RED.outline, "stroke_width": 2.5}
        frill = f"M{left:g} {foot}v8a{step / 2:g} 20 0 0 0 {step:g} 0v-8Z"
        return (path(f"M{32 + index * top:g} 3h{top:g}L{left + step:g} {foot}H{left:g}Z",
                     linear(hue.shade, hue.base, mix(hue.base, hue.light)), **edge)
                + path(frill, linear(hue.base, hue.shade), **edge))

    return drawing(width, height, *map(stripe, range(stripes))).shadow(0, 5, 3)


def _stall():
    """The game lists the cards from 166 to 616 below the top and ends the coin count at (290, 133)."""
    sign = button(190, 66, WOOD, radius=18).place(label("SHOP", 38, WOOD), y=30)
    return (drawing(504, 840).place(panel(404, 600, WOOD, _BOARDS, radius=28, border=14), y=354)
            .place(_awning(440, 92), y=64).place(sign, y=36).place(purse(134, 40), 244, 134))


def _card(offer, hue):
    """The price button lies on it at (262, 30)."""
    picture = icon("gift", 54, GOLD) if offer.prop == "gift" else prop_icon(offer.prop, 58)
    tile = drawing(68, 68, rect(1, 1, 66, 66, radial(WHITE, hue.light, hue.base, radius=0.75), 14,
                                stroke=hue.outline, stroke_width=2)).place(picture.shadow(0, 2, 1))
    card = drawing(340, 88, rect(2, 5, 336, 81, CREAM.shade, 18, stroke=WOOD.outline, stroke_width=2),
                   rect(3, 3, 334, 79, linear(CREAM.light, CREAM.base), 17))
    ink = mix(hue.shade, hue.outline, 0.35)
    return (card.place(tile, 42, 43)
            .place(body_text(offer.title, 21, ink).outline(ink, 0.4), 83, 26, (0, 0.5))
            .place(body_text(offer.promise, 13.5, align=0, leading=1.24), 83, 62, (0, 0.5)))


def frames():
    pictures = {"Store_BackGround.png": _stall()}
    for offer, hue in zip(OFFERS, _TILE_HUES):
        pictures[offer.frame] = _card(offer, hue)
        price = row(coin(26), label(str(offer.price), 20, GREEN), gap=1)
        buttons = button_pair(f"{offer.price}.png", f"{offer.price}ed.png", 96, 40, GREEN, price)
        for name, picture in buttons.items():
            pictures[name] = drawing(140, 51).place(picture, 92, 22)
    return pictures
