"""The stage select and the briefing with its chart."""

from random import Random

from kit import *
from race_hud.layout import numbered, shifted
from race_hud.style import (ACCENT, DECK, HULL, caption, chequered_flag, guide, lifebuoy, race_button,
                            title_sign)

from . import cast, places
from .landscape import FIR, bunting, peak, stand

CARD = (212, 300)

# Which part of each view goes on its card.
FOCUS = [420, 140, 150, 190, 350, 380, 270, 330, 340, 130, 270, 170]

# Where the game hangs each marker by its top left corner, y upwards, and the stop that it must ring.
MARKERS = [(135, 393), (148, 370), (141, 349), (73, 363), (58, 369), (49, 319), (110, 311), (129, 266),
           (180, 282), (136, 312), (143, 323), (172, 304)]
STOPS = [(440, 606), (356, 630), (270, 650), (184, 634), (100, 640), (92, 722), (170, 750), (250, 738),
         (330, 722), (412, 716), (440, 796), (352, 826)]
THEMES = (GREEN, ORANGE, PURPLE)


def _card(stage):
    width, height = CARD
    scale = 0.68
    left = min(max(FOCUS[stage] * scale - width / 2, 0), 540 * scale - width)
    scene = places.view(stage, 444, 290).scale(scale).crop(left, 0, width, height)
    fight = stage % 3 == 2
    boat = cast.planing(cast.pirates_boat() if fight else cast.skippers_boat(), stage / 12).scale(0.3)
    number = badge(52, THEMES[stage % 3]).place(caption(str(stage + 1), 21, THEMES[stage % 3]))
    return scene.place(boat, 106, 228).place(number, 34, 34).clip(radius=14)


def _card_frame():
    width, height = CARD[0] + 28, CARD[1] + 28
    edge = (9, 9, width - 18, height - 18)
    return drawing(width, height, rect(*edge, radius=22, stroke=DECK.outline, stroke_width=17),
                   rect(*edge, radius=22, stroke=lit(GOLD), stroke_width=11),
                   rect(6, 6, width - 12, height - 12, radius=25, stroke=WHITE, stroke_width=1.6,
                        opacity=0.7))


def _dimmed(stage, horizon):
    return places.view(stage, 960,
                       horizon).draw(rect(0, 0, 540, 960, linear((BLUE.shade, 0), (DECK.base, 0.45))))


def select_background():
    """The plates lie under the stage's title and its description."""
    return _dimmed(1, 430).draw(
        bunting(560, 40, 22).at(-10, 90, (0, 0)), plate(140, 36, opacity=1).at(270, 49),
        title_sign("PICK A STAGE", 380, 76).at(270, 214), halo(520, YELLOW.light).fade(0.7).at(270, 430),
        guide(170, "happy", "wave").at(270, 800, (0.5, 1)), plate(230, 96, radius=22, opacity=1).at(270, 838),
        stand("buoy", 70, 700, 90), stand("buoy", 470, 740, 110))


def _route():
    """Path data of a smooth curve through the stops."""
    points = [(470, 470), (474, 550), *STOPS, (270, 850), (200, 900)]
    data = "M{} {}".format(*points[0])
    for stop, following in zip(points[1:], points[2:]):
        data += "Q{} {} {:g} {:g}".format(*stop, (stop[0] + following[0]) / 2, (stop[1] + following[1]) / 2)
    return data


def _chart():
    random, route = Random(2), _route()
    woods = sorted((random.uniform(520, 596), random.uniform(40, 390)) for _ in range(34))
    land = drawing(540, 960,
                   rect(0, 0, 540, 960, linear((0.5, LIME.base), (0.75, GREEN.base), (0.86, "#ffe09a"))),
                   rect(0, 430, 540, 84, linear(SKY.base, SKY.light)),
                   group(*(peak(x, height, 150, "#7f9fe8", True)
                           for x, height in ((70, 70), (250, 76), (160, 62), (350, 66), (430, 56))),
                         transform="translate(0 218)"),
                   line(route, "#ffe9b0", 52), path("M0 836Q120 790 220 846T540 856V960H0Z", SKY.base,
                                                   stroke=WHITE, stroke_width=4),
                   line(route, SKY.shade, 40), line(route, SKY.base, 34),
                   line(route, WHITE, 3, stroke_dasharray="2 10"),
                   *(stand(*random.choice([("pine", x, y, 40, FIR), ("tree", x, y, 34)])) for y, x in woods),
                   stand("waterfall", 468, 540, 80), stand("windmill", 168, 716, 56),
                   stand("hut", 300, 696, 44),
                   stand("tree", 226, 706, 34), stand("palm", 376, 692, 46), stand("palm", 64, 812, 58),
                   stand("lighthouse", 140, 838, 72), stand("crane", 262, 818, 56),
                   stand("cargo", 330, 784, 70),
                   stand("yacht", 84, 862, 30), chequered_flag(48).at(298, 824))
    for stage, stop in enumerate(STOPS):
        land = land.place(round_button(44, THEMES[stage % 3], caption(str(stage + 1), 17, THEMES[stage % 3])),
                          *stop)
    return land.clip(rect(36, 436, 468, 434, WHITE, 18))


def briefing_background():
    """The plate lies under the stage's goal."""
    return _dimmed(6, 330).draw(
        title_sign("THE COURSE", 380, 76).at(270, 70), plate(440, 44, opacity=1).at(270, 390),
        panel(508, 480, radius=36, border=12).at(270, 657), _chart().body)


def markers():
    ring = lifebuoy(60, 0.17).pad(6).glow(YELLOW.light, 2)
    pictures = []
    for (left, top), (x, y) in zip(MARKERS, STOPS):
        x, y = x - left, y - 2 - (960 - top)
        pictures.append(drawing(x + 36, y + 36, ring.at(x, y)))
    return numbered("ditu ({}).png", pictures)


def cards():
    return {"18.png": _card_frame(), **numbered("guan ({}).png", map(_card, range(len(STOPS))))}


def controls():
    """Back and play are centred close to the screen's corners, so their pictures stand further in."""
    frames = {"carbg (5).png": shifted(halo(130, DECK.outline).place(padlock(84)), 0, 72)}
    for back, play, arrow, pressed in (("62", "63", "101", False), ("68", "67", "102", True)):
        frames[f"{back}.png"] = shifted(race_button(130, 64, HULL, "back", "BACK", pressed=pressed), 36, 25)
        frames[f"{play}.png"] = shifted(race_button(130, 64, GREEN, "play", "GO", pressed=pressed), -36, 25)
        frames[f"{arrow}.png"] = drawing(104, 72).place(round_button(68, ACCENT, "back", pressed=pressed), 34)
    return frames
