"""The page before a race: a pirate makes off with the cup, and Skipper gives chase.

Everything is drawn where it comes to rest on the screen, and then cut out about its resting point.
"""

from random import Random

from kit import *
from race import hazards
from race_hud.style import DECK, guide, slanted, speed_text

from . import cast, places
from .landscape import bunting, stand

PAGE = drawing(540, 960)


def _cut_out(page, centre, points, margin):
    x, y = centre
    half_width = round(max(abs(point[0] - x) for point in points)) + margin
    half_height = round(max(abs(point[1] - y) for point in points)) + margin
    return page.crop(x - half_width, y - half_height, 2 * half_width, 2 * half_height)


def _panel(centre, corners, *markup):
    edge = polygon_data(corners)
    page = PAGE.draw(*markup).clip(path(edge, WHITE)).draw(line(edge, DECK.outline, 9), line(edge, WHITE, 5))
    return _cut_out(page, centre, corners, 5)


def _balloon(centre, box, tail, words, hue=SNOW):
    """Speech in the rounded `box`; `tail` is the x of its root and the point of its tip."""
    x, y, width, height = box
    root, *tip = tail
    spike = polygon_data([(root - 20, y + height / 2), tip, (root + 20, y + height / 2)])

    def shape(fill, **style):
        return rect(*box, fill, 30, **style) + path(spike, fill, **style)

    paper = linear(hue.light, (0.6, hue.light), hue.shade, start=(0, y), end=(0, y + height + 30),
                   absolute=True)
    page = PAGE.draw(shape(DECK.outline, stroke=DECK.outline, stroke_width=7), shape(paper))
    page = page.place(words, x + width / 2, y + height / 2).shadow(2, 3, 1.5)
    return _cut_out(page, centre, [(x, y), (x + width, y + height), tip], 10)


def _speech(text, size=19):
    return slanted(body_text(text, size, DECK.outline, leading=1.2), 6)


def _burst(x, y, hue):
    return (circle(x, y, 240, radial(hue.light, (0.35, hue.base), hue.shade))
            + rays(460, WHITE, 16).fade(0.55).at(x, y))


def _streaks(x, y, width, height):
    random = Random(y)
    return "".join(path(f"M{x + random.uniform(-60, width):.0f} {y + random.uniform(0, height):.0f}"
                        f"l{random.randint(70, 150)} -2v4Z", WHITE, opacity=0.55) for _ in range(18))


def _regatta():
    planks = "".join(f"M{x} 372L{x + (x - 140) * 0.3:g} 442" for x in range(0, 300, 30))
    jetty = group(rect(0, 372, 300, 70, linear(WOOD.light, WOOD.base)), line(planks, WOOD.shade, 2),
                  line("M0 372H300", WOOD.outline, 3))
    random = Random(4)
    confetti = [ellipse(random.uniform(20, 270), random.uniform(120, 330), 4.5, 2.2, hue.base,
                        random.uniform(0, 180)) for hue in (RED, YELLOW, PINK, SNOW, ORANGE) * 5]
    return _panel((161, 246), [(14, 14), (290, 14), (226, 436), (14, 436)],
                  places.view(0, 450, 310).at(-250, 0, (0, 0)), bunting(300, 16).at(0, 116, (0, 0)), jetty,
                  *confetti, guide(250, "happy", "wave").at(100, 442, (0.5, 1)),
                  halo(170, YELLOW.light).at(196, 280), cast.cup(104).rotate(8).at(190, 284),
                  sparkle(40).at(224, 238))


def _theft():
    return _panel((402, 112), [(304, 14), (526, 14), (526, 190), (275, 204)], _burst(400, 110, PURPLE),
                  cast.pirate(206).rotate(-5).at(388, 116),
                  speed_text("MINE!", 27, YELLOW, outline=DECK.outline).rotate(-10).at(476, 164))


def _getaway():
    return _panel((371, 303), [(273, 218), (526, 204), (526, 436), (240, 436)],
                  places.view(6, 400, 220).scale(0.62).at(220, 186, (0, 0)), _streaks(240, 300, 200, 90),
                  cast.planing(cast.pirates_boat()).scale(0.47).at(400, 300),
                  hazards.mine(0.1).scale(0.56).at(280, 378))


def _shock():
    return _panel((95, 550), [(14, 450), (186, 450), (170, 636), (14, 636)], _burst(95, 550, TEAL),
                  guide(250, "shocked", "rest").rotate(-5).at(92, 590),
                  speed_text("!?", 38, RED, rim=WHITE).rotate(12).at(152, 482))


def _resolve():
    return _panel((275, 550), [(200, 450), (354, 450), (368, 636), (184, 636)], _burst(275, 550, RED),
                  guide(260, "fierce", "rest").at(276, 580), sparkle(30).at(294, 596))


def _ignition():
    return _panel((449, 550), [(368, 450), (526, 450), (526, 636), (382, 636)], _burst(449, 550, GOLD),
                  cast.planing(cast.skippers_boat(), 0.5).scale(0.85).at(352, 346, (0, 0)),
                  speed_text("VROOM!", 26, RED, rim=WHITE).rotate(-9).at(452, 608))


def _chase():
    return _panel((275, 776), [(14, 650), (526, 650), (526, 946), (14, 946)],
                  places.view(1, 330, 170).at(0, 630, (0, 0)), _streaks(0, 790, 540, 150),
                  cast.planing(cast.pirates_boat()).scale(0.22).at(462, 800),
                  stand("buoy", 490, 930, 84),
                  cast.planing(cast.skippers_boat("fierce", "wave"), 0.3).scale(0.8).at(210, 790))


def files():
    pictures = [
        _balloon((152, 100), (30, 32, 236, 72), (110, 104, 176),
                 _speech("The River Cup\nis ours at last!", 21)),
        _balloon((397, 419), (326, 394, 192, 52), (420, 410, 372), _speech("Catch me\nif you can!", 17),
                 CREAM),
        _balloon((350, 703), (268, 664, 240, 78), (300, 246, 756),
                 speed_text("FULL\nTHROTTLE!", 28, ORANGE, outline=DECK.outline)),
        _regatta(), _theft(), _getaway(), _shock(), _resolve(), _ignition(), _chase()]
    return {f"manhua ({number}).png": picture for number, picture in enumerate(pictures, 1)}
