"""The two logos and the main menu."""

from bubble_menus import splash
from kit import *
from race_hud.layout import numbered, phases, shifted
from race_hud.style import ACCENT, DECK, HULL, chequered_flag, lifebuoy, race_button, slanted, speed_text

from . import cast, places

BOAT_FRAMES = 4


def studio_logo():
    wisp = splash.wisp().fit(230).pad(30).outline(splash.GLOW.outline, 4).glow(TEAL.light, 11, 1.1)
    sparks = [sparkle(size, TEAL.base).at(x, y)
              for x, y, size in ((100, 96, 30), (304, 64, 22), (310, 196, 28))]
    return drawing(400, 380, wisp.at(200, 140), *sparks, lettering("Fenwisp", 76, splash.GLOW).at(200, 310))


def title():
    flag = chequered_flag(124).rotate(24)
    words = drawing(500, 260, speed_text("SPLASH", 92, GOLD, outline=DECK.outline, weight=0.11).at(250, 108),
                    speed_text("RALLY", 84, SKY._replace(light=WHITE), outline=DECK.outline,
                               weight=0.11).at(244, 194))
    crest = slanted(button(190, 50, RED, text="FENWISP", radius=14))
    return (drawing(500, 260, flag.at(428, 186), flag.flip_x().at(66, 190), crest.at(256, 38))
            .place(words).outline(WHITE, 4.5).shadow(0, 6, 4, 0.45).rotate(-4)
            .place(sparkle(46), 84, 80).place(sparkle(30), 404, 62).zoom(0.97))


def game_logo():
    porthole = places.view(0, 400, 280).crop(110, 60, 320, 320).clip(circle(160, 160, 140, WHITE))
    return drawing(440, 500, porthole.at(220, 180), lifebuoy(350, 0.1).at(220, 180),
                   cast.planing(cast.skippers_boat("wink")).scale(0.66).at(220, 184),
                   title().scale(0.82).at(220, 386))


def key_picture():
    chaser = cast.planing(cast.pirates_boat(loot=False)).scale(0.27)
    wake = drawing(540, 960, *(
        ellipse(250 - ring * 14, 706 + ring * 3, 196 + ring * 34, 30 + ring * 15, stroke=WHITE,
                stroke_width=5 - ring, opacity=0.6 - ring * 0.15, stroke_dasharray="90 16 30 12 140 22")
        for ring in range(4)))
    return places.regatta_day().place(wake).place(chaser, 78, 476)


def boat_frames():
    boat = cast.skippers_boat()
    frames = (cast.planing(boat, phase).pad(24, 0).scale(0.85) for phase in phases(BOAT_FRAMES))
    return numbered("fengmian-chuan_{:02}a.png", (shifted(frame, 0, -24) for frame in frames))


def buttons():
    # The music switch lies 20 below its off mark, so its picture is drawn that much higher.
    def music(pressed):
        return shifted(round_button(62, GREEN, "music", pressed=pressed), 0, 20)

    def disc(hue, symbol, size=88):
        return lambda pressed: round_button(size, hue, symbol, pressed=pressed)

    def play(pressed):
        return race_button(280, 108, GREEN, "play", "PLAY", pressed=pressed)

    pairs = [("fengmian (17)", "fengmian (19)", play),
             ("fengmian (18)", "fengmian (20)", disc(ACCENT, "question")),
             ("fengmian (1)", "fengmian (14)fengmian (14)", disc(ACCENT, "gear")),
             ("fengmian (10)", "gantan", disc(ACCENT, "info")),
             ("ach01", "ach02", disc(ACCENT, "trophy")),
             ("more (1)", "more (2)", disc(PURPLE, "gamepad", 80)),
             ("ban7", "ban8", disc(RED, "power", 72)),
             ("sound02_01", "sound02_02", disc(GREEN, "sound", 62)),
             ("music02_01", "music02_02", music)]
    return {f"{name}.png": make(name == down) for up, down, make in pairs for name in (up, down)}


def settings_panel():
    """Closed, it stays on show 200 lower, where the settings and help buttons must hide it."""
    socket = plate(72, 72, HULL, opacity=1)
    tray = drawing(86, 270, socket.at(42, 43), socket.at(42, 123))
    off = drawing(62, 62, circle(31, 29, 24, DECK.outline, opacity=0.25),
                  line("M14 12L48 46", RED.outline, 9),
                  circle(31, 29, 24, stroke=RED.outline, stroke_width=9),
                  line("M14 12L48 46", RED.base, 5), circle(31, 29, 24, stroke=RED.base, stroke_width=5))
    return {"setting-bg.png": tray, "jinzhi.png": off}


def bubble():
    film = radial((0.55, WHITE, 0.04), (0.88, SKY.light, 0.4), (1, WHITE, 0.9))
    return drawing(48, 48, circle(24, 24, 22, film), line("M10 21A15 15 0 0 1 20 10", WHITE, 3),
                   line("M37 29A14 14 0 0 1 30 37", PINK.light, 2, opacity=0.8))


BUBBLES = {"texture": "qipao01.png", "maxParticles": 6, "duration": -1, "life": 7, "lifeVariance": 1.5,
           "angle": 270, "angleVariance": 22, "speed": 70, "speedVariance": 25, "gravityY": -4, "spreadX": 60,
           "startSize": 22, "startSizeVariance": 12, "endSize": 34, "endSizeVariance": 12,
           "startColor": "1 1 1 1", "endColor": "1 1 1 0"}


def frames():
    return {"ban5.png": shifted(title(), 0, 50), **buttons(), **settings_panel()}


def files():
    return {"logo.png": studio_logo(), "logo1.png": game_logo(), "tuvolengarisomp.png": key_picture(),
            BUBBLES["texture"]: bubble()}
