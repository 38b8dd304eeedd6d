"""The pause, revive and result boards."""

from pathlib import Path

from kit import *

from .layout import around, glints, numbered, resting, shifted
from .style import (ACCENT, DECK, HULL, board, button_pair, caption, chequers, guide, lifebuoy, race_button,
                    speed_text, title_sign)


def _shallows(width, height):
    """Waves for the foot of a board's page."""
    def swell(top, start, opacity):
        crests = "q20 -14 40 0t40 0" * (width // 80 + 2)
        return path(f"M{start} {top}{crests}V{height}H{start}Z", SKY.base, opacity=opacity)

    waves = drawing(width, height, swell(10, -20, 0.14), swell(height * 0.4, -55, 0.16))
    return waves.clip(rect(0, -30, width, height + 30, WHITE, 19))


def _pause():
    """The buttons are placed left of the screen's middle; their padding centres them."""
    frames = {"pause_board.png": around(
        267, 524, (guide(210, "wink"), 270, 806), (board(380, 584), 270, 426),
        (_shallows(342, 130), 270, 225), (title_sign("PAUSED", 380, 90), 270, 708))}
    for name, hue, sign, word in (("continue", GREEN, "play", "RESUME"),
                                  ("restart", ACCENT, "retry", "RESTART"),
                                  ("menu", HULL, "home", "BOATS")):
        frames |= {frame: shifted(picture, 8, 0)
                   for frame, picture in button_pair(name, 290, 92, hue, sign, word).items()}
    for name, right in (("sound", 7), ("music", 4)):
        for number in (1, 2):
            switch = round_button(88, TEAL, name, pressed=number == 2)
            frames[f"{name}_button0{number}.png"] = shifted(switch, right, 8)
    frames["turn_off.png"] = shifted(button(58, 32, RED, text="OFF"), 10, -12)
    return frames


def _revive():
    porthole = drawing(116, 116, circle(58, 58, 58, linear(SKY.light, SKY.shade)))
    porthole = porthole.place(guide(150, "shocked", "cheer"), y=76).clip(circle(58, 58, 58, WHITE))
    track = drawing(172, 172, circle(86, 86, 77, stroke=DECK.outline, stroke_width=14))
    frames = {
        "fuhuo_board.png": around(270, 480, (board(356, 372), 270, 508), (_shallows(318, 170), 270, 433),
                                  (title_sign("REVIVE?", 340, 80), 270, 690), (plate(140, 34), 198, 621)),
        "fuel.png": porthole,
        "fuhuo_circle-board.png": track.place(lifebuoy(148, 0.15)),
        "fuhuoquxiao.png": shifted(round_button(54, RED, "close"), 18, 14),
    }
    for number in (1, 2):
        frames[f"fuhuo_buy_0{number}.png"] = around(
            280, 401, (race_button(236, 72, GREEN, pressed=number == 2), 270, 393),
            (icon("heart", 42, RED), 194, 396), (icon("play", 32, on=GREEN), 352, 396))
    return frames


def _result_board():
    def entry(y, emblem, word):
        title = caption(word, 16)
        return ((well(250, 54, DECK, 18), 297, y - 1), (emblem, 158, y + 2),
                (title, 232 + title.width / 2, y + 41))

    return around(270, 525, (board(440, 500), 270, 448), (_shallows(402, 150), 270, 299),
                  (chequers(40, 2, 10).fade(0.14), 270, 604),
                  *entry(518, star(84), "POINTS"),
                  *entry(410, badge(78, PINK).place(icon("clock", 44, on=PINK)), "FULL COMBO"),
                  *entry(285, coin(78), "COINS"))


def _result():
    heading = speed_text("RESULTS", 40, GOLD)
    wave = load(Path(__file__).parent / "wave.svg")
    crest = wave.behind(guide(250, "happy", "cheer"), y=30)
    sunburst = rays(440, SKY.light, 14)
    growth = (0.15, 0.4, 0.7, 1, 1.2, 1.1, 0.94, 1)
    stars = numbered("stars-big02_{:02}.png", (star(62).pad(9).zoom(size).glow(YELLOW.light, 2.5, 1)
                                               for size in growth))
    sweep = numbered("saoguang_scre_{:02}.png",
                     [*(shifted(glint, 0, 5) for glint in glints(heading, 9)), drawing(2, 2)])
    frames = {
        "xuanzhuan01_01.png": sunburst.place(sunburst).place(sunburst),
        "score_board.png": _result_board().place(shifted(heading, 0, 80)),
        "langhua_basic.png": around(270, 717, (crest.pad(0, 96), 270, 728)),
        "record_basic.png": ribbon(330, 70, "NEW RECORD!", RED, GOLD).pad(4, 12).rotate(-4),
        **button_pair("again_button", 210, 84, GREEN, "retry", "AGAIN"),
        **button_pair("back_button", 210, 84, HULL, "home", "BOATS"),
    }
    animations = [Animation("xingxing", 0.04, list(stars)), Animation("sao", 0.05, resting(sweep, 24))]
    return frames | stars | sweep, animations


def bake(out):
    """Writes the picture files; returns the frames and the animations."""
    fuse = linear(YELLOW.light, YELLOW.base, ACCENT.base)
    out.picture("fuhuo_high-light.png", drawing(172, 172, circle(86, 86, 77.5, stroke=fuse, stroke_width=8)))
    frames, animations = _result()
    return _pause() | _revive() | frames, animations
