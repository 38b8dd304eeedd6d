"""The title screen: its figures, the game's name and the buttons."""

from bubble_board.animals import ANIMALS, animal
from bubble_board.shell import shell
from kit import *

from .controls import button_pair
from .landscapes import lagoon
from .scenery import HERE, LEAF, plant

# The title turns the bird clockwise, by 30 or 45 degrees, so it is drawn leaning the other way.
_BIRD_LEAN = -28
_WING_BEAT = (20, 45, 70, 50, 20, -5, -20, 0)


def _body(part, name):
    hue = ANIMALS[name].hue
    return load(HERE / "bodies.svg", only=part, hue=hue, skin=ball(hue), limb=lit(hue))


def _standing(name, mood, tilt):
    head = animal(name, 100, mood, hide=["feet", "arms"] + ["tail"] * (name == "pig"))
    return _body(name, name).place(head.rotate(tilt, (50, 80)), 70, 52)


def _cut_out(figure):
    """A thin light rim lifts a figure off the scenery."""
    return figure.outline(WHITE, 2.5).shadow(1, 4, 3, 0.3)


def _figures():
    rabbit = _standing("rabbit", "happy", -6).rotate(-5).scale(1.36)
    pig = _standing("pig", "wink", 5).scale(1.1).canvas(210, 210)
    pig = _cut_out(pig).behind(drawing(210, 210, circle(105, 105, 101, radial(
        (SKY.light, 0.5), (0.7, SKY.base, 0.3), (1, SKY.base, 0.7))))).place(shell(206))
    swimmer = _cut_out(animal("dolphin", 160, "happy", wave=20).rotate(16))
    dolphin = drawing(280, 280).place(swimmer, 104, 160).place(_body("splash", "dolphin").scale(1.3), 96, 146)
    frames = {
        "Rabbit_Start.png": _cut_out(rabbit).canvas(220, 260).move(0, -10),
        "Pig_Start.png": pig.pad(0, 20).move(0, 16),
        "Dolphin_Start.png": dolphin,
    }
    for number, wave in enumerate(_WING_BEAT, 1):
        bird = animal("bird", 130, "happy", wave, look=(0.6, -0.3))
        frames[f"Bird_Start_{number:04}.png"] = _cut_out(bird.canvas(200, 200).rotate(_BIRD_LEAN))
    return frames


def _arched(word, size, hues, bend):
    """Letters that bounce along an arch, `bend` degrees from its middle to either end."""
    letters = [lettering(letter, size, hue, outline=NAVY.shade, weight=0.074)
               for letter, hue in zip(word, hues)]
    overlap = size * 0.14
    width = sum(letter.width - overlap for letter in letters)
    picture, x = drawing(width, size * 1.5), 0
    for letter in letters:
        along = (2 * x + letter.width - overlap) / width - 1
        picture = picture.place(letter.rotate(bend * along), width * (along + 1) / 2,
                                size * 0.7 + along * along * bend * 2)
        x += letter.width - overlap
    return picture


def game_name():
    words = (drawing(500, 250).place(_arched("Bubble", 108, (RED, ORANGE, YELLOW, GREEN, SKY, PINK), 9), y=76)
             .place(_arched("Rescue", 86, [GOLD] * 6, 6), y=180))
    sprig = drawing(70, 70, plant("grass", LEAF, (35, 66, 84))).rotate(-72)
    words = words.behind(sprig, 66, 190).behind(sprig.flip_x(), 434, 190)
    return words.outline(NAVY.shade, 3).outline(WHITE, 6).shadow(0, 5, 3, 0.35)


def _mark():
    """A paw print in a bubble, set off so that it clears the name from both of its resting places."""
    toes = (ellipse(*polar(50, 60, 27, angle), 7, 9.5, lit(PINK), angle) for angle in (-58, -20, 20, 58))
    pad = path("M50 48C60 48 72 64 67 72C63 78 56 73 50 73S37 78 33 72C28 64 40 48 50 48Z", lit(PINK))
    paw = drawing(100, 100, circle(50, 50, 48, ball(SKY)),
                  group(*toes, pad, stroke=PINK.outline, stroke_width=2.4)).place(shell(100))
    return drawing(360, 220).place(paw.rotate(14).fit(78).outline(WHITE, 3).shadow(), 306, 48)


def frames():
    return {
        "BackGround.png": lagoon().clip(),
        "Name_Start.png": game_name(),
        "Name_Mark.png": _mark(),
        **_figures(),
        **button_pair("Start.png", "Started.png", 216, 96, ORANGE, "play", "PLAY"),
        **button_pair("Logo.png", "Logoed.png", 56, 56, BLUE, "info"),
        **{name: picture.canvas(90, 76) for name, picture in
           button_pair("MoreGame.png", "MoreGamed.png", 72, 72, PURPLE, "gamepad").items()},
        "Music.png": round_button(72, GREEN, "music"),
        "Musiced.png": round_button(72, STEEL, icon("music", 44, on=STEEL, off=True)),
    }
