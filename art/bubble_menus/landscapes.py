"""The six worlds and the title's lagoon: a drawn terrain in layers, with scenery planted between them."""

from bubble_board.shell import shell
from kit import *

from .scenery import BASALT, FIR, HERE, LEAF, MOSS, SANDSTONE, grounded, plant, scatter, specks, strew


def _terrain(name, layer):
    return load(HERE / "landscapes" / f"{name}.svg", only=layer)


def _landscape(name, distant, haze, close):
    """`distant` stands behind the near terrain and fades into the colour `haze`; `close` stands on it."""
    far = _terrain(name, "far")
    hazy = drawing(far.width, far.height, *distant).tint(haze, 0.42)
    return far.place(hazy).place(_terrain(name, "near")).draw(*close)


def forest():
    return _landscape("forest", [
        plant("cloud", SNOW, (170, 56, 84), (262, 40, -60)),
        plant("pine", FIR, *scatter(1, 30, (0, 132, 376, 168), (40, 62))),
        plant("tree", LEAF, (128, 182, 72), (296, 182, 76)),
    ], "#c8f5e0", [
        plant("bush", LEAF, (158, 190, 44), (284, 192, -44)),
        grounded("pine", FIR, (312, 210, 120), (356, 236, 176)),
        grounded("tree", LEAF, (46, 228, 216)),
        grounded("rock", STEEL, (272, 244, 34), (186, 288, 30)),
        plant("grass", LEAF, (160, 226, 20), (300, 250, 22), (24, 252, 22), (160, 298, 26)),
        plant("bush", FIR, (0, 312, 96), (366, 312, 100)),
        grounded("mushroom", RED, (312, 278, 42), (290, 268, 22), (54, 294, 34)),
        plant("flower", SNOW, (78, 300, 24), (170, 250, 18)), plant("flower", PINK, (332, 300, 28))])


def desert():
    return _landscape("desert", [plant("cloud", SNOW, (300, 50, 80), (186, 42, -46))], "#fff0d0", [
        grounded("palm", LEAF, (346, 228, -140), (304, 218, -84)),
        plant("reeds", LEAF, (220, 232, 36), (350, 258, 44)),
        grounded("cactus", GREEN, (172, 214, 40), (42, 270, 142)),
        grounded("rock", SANDSTONE, (18, 296, 62), (64, 298, 32), (330, 300, 56), (290, 298, 24)),
        plant("grass", GOLD, (204, 296, 26), (366, 296, 30))])


def icemount():
    return _landscape("icemount", [specks(WHITE, scatter(2, 30, (0, 0, 376, 90), (0.5, 1.2)))], WHITE, [
        plant("snowy pine", TEAL, (84, 196, 48), (108, 200, 36), (268, 196, 38), (350, 200, 56)),
        grounded("cottage", SNOW, (308, 212, 62)),
        grounded("snowy pine", FIR, (62, 236, 100), (22, 276, 168)),
        grounded("crystal", SKY, (346, 298, 88), (298, 300, 42), (196, 226, 28)),
        specks(WHITE, scatter(3, 60, (0, 0, 376, 304), (0.9, 2.4))),
        strew(sparkle(20, SKY.light), [(346, 226, 26), (194, 42, 28), (262, 240, 18)])])


def swamp():
    return _landscape("swamp", [
        plant("snag", MOSS, (150, 184, 92), (270, 184, -104)),
        plant("tree", MOSS, (96, 186, 96), (318, 186, 84)),
        plant("bush", MOSS, *scatter(4, 14, (0, 182, 376, 188), (40, 66))),
    ], "#6cb4a4", [
        plant("bush", MOSS, (20, 62, 130), (104, 48, -112), (356, 66, 124), (290, 44, 92)),
        plant("mushroom", PURPLE, (78, 226, 34), (16, 240, 40), (312, 218, 26)),
        plant("pad", PINK, (122, 292, 116), (262, 244, 44), (206, 298, -48), (166, 222, 32)),
        plant("lily", PINK, (268, 288, 72)),
        plant("reeds", MOSS, (20, 312, 104), (356, 310, -116), (326, 310, 70)),
        strew(halo(20, "#f2ff7a").draw(circle(10, 10, 1.8, WHITE)),
              scatter(5, 20, (30, 80, 350, 250), (10, 22)))])


def ocean():
    return _landscape("ocean", [plant("cloud", SNOW, (44, 54, 92), (222, 44, -62))], WHITE, [
        plant("palm", LEAF, (292, 112, 106), (336, 114, -74)), plant("rock", STEEL, (258, 118, 24)),
        plant("kelp", GREEN, (20, 290, 128), (300, 282, 92)),
        plant("coral", PINK, (340, 292, 96)), plant("coral", ORANGE, (60, 296, 62)),
        plant("coral", PURPLE, (270, 296, 48)), plant("rock", NAVY, (12, 306, 60), (370, 308, 56)),
        plant("fish", ORANGE, (246, 214, 50)),
        plant("fish", YELLOW, (300, 170, 26), (328, 184, 22), (334, 160, 20)),
        strew(shell(20), [(214, 182, 10), (208, 166, 14), (216, 148, 8), (48, 164, 12), (56, 148, 8)])])


def volcano():
    smoke = Hue("#c9788a", "#8a4a6c", "#5c3058", "#35163c")
    return _landscape("volcano", [plant("cloud", smoke, (116, 50, 150), (286, 58, -140), (30, 96, 84))],
                      "#7a2c5c", [
        grounded("snag", BASALT, (36, 236, 124), (338, 228, -76)),
        grounded("rock", BASALT, (16, 306, 88), (350, 308, 104), (300, 240, 34)),
        plant("crystal", ORANGE, (322, 300, 54), (52, 302, 36)),
        strew(halo(20, ORANGE.base).draw(circle(10, 10, 3, YELLOW.light)),
              scatter(6, 26, (90, 14, 310, 130), (6, 17)))])


def lagoon():
    """Behind the title: open sky for the name, a headland for the rabbit and water for the dolphin."""
    sky = _terrain("lagoon", "far").place(rays(760, WHITE, 16).fade(0.4), 270, 230).draw(
        cloud(150, 0).at(330, 44), cloud(100, 2).at(176, 60), cloud(170, 1).at(20, 330),
        cloud(130, 2).at(530, 350), cloud(260, 0).at(100, 520), cloud(240, 1).at(450, 520))
    woods = drawing(540, 960, plant("pine", FIR, *scatter(7, 26, (0, 590, 540, 618), (36, 58))),
                    plant("tree", LEAF, *scatter(8, 12, (0, 620, 540, 630), (46, 66))),
                    plant("cottage", RED, (236, 628, 58)))
    return sky.place(_terrain("lagoon", "hills")).place(woods.tint("#d0f7e8", 0.3)).place(
        _terrain("lagoon", "near")).draw(
        grounded("tree", LEAF, (532, 700, -210), (18, 704, 150)),
        plant("bush", LEAF, (72, 712, 54), (520, 740, 80)),
        grounded("mushroom", RED, (292, 738, 40), (318, 750, 24)),
        plant("grass", LEAF, *scatter(9, 9, (330, 700, 500, 772), (16, 24))),
        plant("flower", SNOW, (342, 766, 26), (492, 760, 28), (322, 702, 20)),
        plant("lily", PINK, (262, 932, 64), (44, 792, 48)),
        plant("pad", PINK, (166, 872, 170), (72, 812, 30)),
        ellipse(408, 760, 50, 9, SHADOW, opacity=0.22, filter=blur(3)),
        plant("reeds", LEAF, (16, 866, 96), (196, 962, 80)), plant("bush", FIR, (10, 976, 130)),
        plant("flower", PINK, (124, 930, 40)), plant("flower", YELLOW, (152, 954, 36)),
        strew(shell(50), [(44, 196, 34), (500, 300, 44), (268, 420, 30), (292, 384, 18), (246, 540, 22),
                                (150, 96, 22), (508, 170, 20)]))
