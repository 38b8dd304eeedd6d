"""The loading screen: a little boat crosses a channel to the flag."""

from kit import *
from race import hazards
from race_hud.layout import around, numbered, shifted
from race_hud.style import PALE, board, chequered_flag, guide, speed_text

from . import cast, places

CHANNEL = 406


def backdrop():
    """The whole screen, for a sprite that is centred on the channel."""
    tip = column(speed_text("TIP", 26), body_text("Pass three gates in a\nrow to win a shield!", 19, PALE))
    screen = places.view(3, 960, 270).draw(
        rect(0, 330, 540, 630, linear((BLUE.base, 0), (BLUE.shade, 0.8))),
        chequered_flag(70).at(502, 316), plate(CHANNEL + 16, 42, opacity=0.95).at(270, 360),
        guide(210, "wink", "wave").at(140, 712, (0.5, 1)), board(450, 170).at(270, 780), tip.at(330, 772),
        hazards.gate_post().scale(0.56).at(112, 776), hazards.gate_post().flip_x().scale(0.56).at(186, 776),
        icon("shield", 40, GOLD).at(149, 792))
    return around(270, 600, (screen, 270, 480))


def channel():
    crests = "".join(f"M{x} 17q7 0 10-6q3 6 10 6" for x in range(14, CHANNEL - 24, 36))
    return bar(CHANNEL, 26, SKY).draw(line(crests, WHITE, 2, opacity=0.8))


def marker():
    boat = cast.skippers_boat()
    return numbered("loading_boat_{}.png", (shifted(cast.planing(boat, step / 4).scale(0.24), 18, 32)
                                            for step in range(4)))


def dots():
    def hopping(raised):
        return row(*(speed_text(".", 36, SNOW).move(0, -7 * (dot == raised)) for dot in range(3)), gap=-3)

    return numbered("loading_dots_{}.png", (shifted(hopping(step), 52, 0) for step in range(4)))


def frames():
    return {"loading_diban.png": backdrop(), "loading_shui.png": channel(),
            "loading.png": speed_text("LOADING", 36, SNOW, 190)}
