"""The twelve stretches of the course. River, beach and harbour take turns, as they do in the race."""

from kit import *

from .landscape import (BLOSSOM, DAWN, DUSK, FIR, NIGHT, NOON, STORM, bunting, firework, gull, hill, peak,
                        quay,
                        shore, skyline, stand, vista)

SAND = Hue("#fff6d2", "#ffe09a", "#e8b468", "#8a5a2e")
PALMS = (("palm", GREEN),)


def _range():
    return (peak(70, 215, 300, "#7f9fe8", True) + peak(450, 240, 330, "#7f9fe8", True)
            + peak(270, 150, 260, "#93b4f0", True) + hill(200, 52, 330, haze=0.5, trees=12, size=26)
            + hill(370, 66, 300, haze=0.42, trees=11, size=28))


def falls():
    return shore(_range(), stand("pine", 424, 138, 52, FIR), stand("tree", 520, 134, 52),
                 stand("waterfall", 470, 301, 205), hill(10, 112, 330, trees=13, size=58),
                 hill(570, 52, 130, trees=3, size=60))


def meadows():
    orchard = (("tree", BLOSSOM), ("tree", LIME), ("tree", BLOSSOM))
    return shore(hill(120, 110, 520, haze=0.6), hill(430, 130, 480, haze=0.5, trees=9, size=26),
                 stand("windmill", 150, 240, 150), hill(120, 70, 380, LIME, trees=4, kinds=orchard, size=50),
                 hill(480, 80, 340, trees=9, kinds=orchard, size=62))


def crossing():
    autumn = (("tree", ORANGE), ("pine", FIR), ("tree", GOLD), ("tree", RED))
    return shore(_range(), stand("bridge", 270, 300, 330), hill(30, 104, 240, trees=9, kinds=autumn, size=64),
                 hill(520, 112, 250, trees=9, kinds=autumn, size=64))


def cove():
    return shore(hill(330, 44, 200, TEAL, 0.5), stand("yacht", 330, 300, 54), hill(60, 92, 300, haze=0.2),
                 hill(70, 34, 400, SAND), stand("palm", 60, 284, 170), stand("hut", 150, 292, 104),
                 stand("parasol", 218, 296, 46), hill(520, 34, 260, SAND),
                 stand("palm", 490, 284, 180, flip=True),
                 stand("palm", 446, 292, 110, flip=True))


def sea_arch():
    return shore(hill(90, 60, 240, TEAL, 0.45, 4, PALMS), stand("palm", 380, 170, 76),
                 stand("arch", 370, 301, 240),
                 hill(60, 26, 260, SAND), stand("palm", 80, 288, 150), stand("yacht", 210, 300, 44))


def headland():
    return shore(stand("arch", 110, 301, 120), hill(490, 56, 220, trees=2, kinds=PALMS, size=84),
                 hill(430, 20, 380, SAND), stand("lighthouse", 350, 301, 220))


def lagoon():
    return shore(peak(300, 190, 380, "#4fb59a"), hill(290, 52, 420, haze=0.15, trees=9, kinds=PALMS, size=66),
                 hill(290, 16, 520, SAND), *(stand("hut", x, 303, 88) for x in (130, 220, 420)),
                 stand("palm", 40, 310, 200))


def docks():
    return shore(stand("crane", 130, 284, 190, flip=True), stand("crane", 430, 284, 160),
                 stand("cargo", 250, 284, 170), stand("cargo", 500, 284, 130), quay())


def fairground():
    return shore(stand("wheel", 390, 284, 200), *(stand("tree", x, 284, 52) for x in (170, 220, 270, 500)),
                 quay(),
                 stand("lighthouse", 90, 301, 170), stand("yacht", 290, 303, 70))


def _fireworks():
    return firework(170, 56, 38, PINK) + firework(270, 84, 44, GOLD) + firework(470, 96, 46, TEAL)


def _lightning():
    bolt = path("M300 30L262 110L286 106L256 190L322 88L296 92L330 30Z", YELLOW.light)
    return shore(bolt).glow(PINK.light, 8).body


def _beacon():
    beam = radial((YELLOW.light, 0.9), (YELLOW.light, 0), centre=(350, 126), radius=260, absolute=True)
    return path("M350 126L90 80V160ZM350 126L610 92V170Z", beam) + halo(80, YELLOW.light).at(350, 126)


def _lit_wheel():
    return shore(stand("wheel", 150, 284, 200)).glow(PINK.base, 4).body


# The land, the hour and the lights of each stage.
STAGES = [
    (falls(), NOON, {}),
    (cove(), NOON, {"far": gull(270, 150, 30) + gull(320, 120, 22)}),
    (docks(), NOON, {"far": skyline(NOON, 1)}),
    (meadows(), DAWN, {"far": stand("balloon", 300, 150, 70)}),
    (sea_arch(), DUSK, {}),
    (fairground(), DUSK, {"far": skyline(DUSK, 2)}),
    (crossing(), NOON, {}),
    (headland(), NIGHT, {"lamps": _beacon()}),
    (docks().flip_x(), STORM, {"far": _lightning() + skyline(STORM, 3)}),
    (falls().flip_x(), NIGHT, {"sun_x": 0.42}),
    (lagoon(), DAWN, {}),
    (fairground().flip_x(), NIGHT, {"far": skyline(NIGHT, 4) + _fireworks(), "lamps": _lit_wheel(),
                                    "sun_x": 0.72}),
]


def view(stage, height, horizon):
    """A stage from the water, as wide as the screen."""
    land, hour, lights = STAGES[stage]
    return vista(land, hour, height, horizon, seed=stage, **lights)


def regatta_day():
    """The river dressed for the race: the whole screen, with room for the title and a boat."""
    return view(0, 960, 470).draw(
        stand("balloon", 490, 142, 70), gull(384, 96, 26), gull(418, 78, 18),
        bunting(420, 34, 22).rotate(7, (0, 0)).at(150, -14, (0, 0)),
        stand("buoy", 440, 510, 46), stand("buoy", 508, 546, 70),
        *(sparkle(size, WHITE).at(x, y) for x, y, size in ((130, 492, 22), (90, 720, 26), (380, 750, 30))),
        stand("lily", 150, 950, 96), stand("lily", 392, 964, 76, flip=True),
        stand("reeds", 0, 975, 290), stand("reeds", 536, 975, 110))
