"""The pause, failure and victory dialogs. Points count from a dialog's middle, y upwards, as in the game."""

from kit import (BLUE, CREAM, GOLD, GREEN, NAVY, ORANGE, PINK, PURPLE, RED, SKY, WHITE, WOOD, YELLOW,
                 body_text, drawing, halo, icon, lettering, panel, ribbon, round_button, row, sparkle, star,
                 well)

from . import plants
from .animals import ANIMALS, animal
from .shell import shell

# x, y, size and turn.
_STARS = {"left": (-115, 210, 104, -16), "center": (2, 230, 128, 0), "right": (120, 210, 104, 16)}
_BUTTONS = (
    (["return_room_normal", "return_room_gray"], "return_room_select", BLUE, "grid"),
    (["agame_normal", "again_gray"], "again_select", ORANGE, "retry"),
    (["next_level_normal"], "next_level_select", GREEN, "skip"),
    (["dlg_pause_normal"], "dlg_pause_select", GREEN, "play"),
)


def _dialog(width, height, *parts):
    """Each part is a picture and its point."""
    return drawing(width, height, *(part.at(width / 2 + x, height / 2 - y) for part, x, y in parts))


def _frame(width, top, bottom):
    """The wooden board between two heights, with a sprig on each lower corner."""
    height = top - bottom
    leaves = [plants.leaf(0, 0, *leaf) for leaf in ((34, -8), (34, 98), (26, -50), (24, 140))]
    sprig = drawing(0, 0, *leaves, plants.flower(0, 0, 13, PINK))
    board = panel(width, height).shadow(0, 6, 6, 0.45)
    board = board.place(sprig, 17, height - 24).place(sprig.flip_x(), width - 17, height - 24)
    return board, 0, (top + bottom) / 2


def _captions(y, *captions):
    return [(body_text(text, 16), x, y) for x, text in captions]


def _pause():
    snore = row(*(lettering("z", size, SKY) for size in (14, 18, 24))).rotate(-24)
    sleepers = row(animal("rabbit", 88, "asleep").rotate(-9), animal("pig", 82, "asleep").rotate(8), gap=-10)
    return _dialog(
        440, 480, (panel(268, 190, WOOD, NAVY, 90, 11, studs=False).shadow(0, 0, 6, 0.45), 0, 130),
        (sleepers, -20, 148), (snore, 80, 168), (sparkle(18), 4, 194), (sparkle(13), 44, 196),
        _frame(404, 96, -130), (ribbon(330, 80, "PAUSED", BLUE), 0, 86),
        *_captions(-78, (-110, "Levels"), (0, "Retry"), (110, "Resume")))


def _failure():
    def captive(name, size, mood, tears):
        friend = animal(name, size * 0.86, mood, look=(0, 0.5), tears=tears)
        return friend.canvas(size, size).place(shell(size))

    return _dialog(
        460, 490, _frame(424, 160, -224),
        (well(348, 132, NAVY, 26), 0, 42), (halo(130, SKY.base).fade(0.5), 0, 42),
        (captive("duck", 96, "sob", 0.6).rotate(-10), -112, 38),
        (captive("dolphin", 96, "sad", 0.2).rotate(8), 112, 38),
        (captive("pig", 116, "sad", 0.4), 0, 42), (body_text("Your friends still need you!", 20), 0, -48),
        *_captions(-174, (-110, "Levels"), (110, "Retry")))


def _victory():
    hollow = NAVY._replace(light=NAVY.base, base=NAVY.shade)
    places = [(star(size - 10, hollow).rotate(turn).outline(CREAM.base, 3), x, y)
              for x, y, size, turn in _STARS.values()]
    party = [(animal(name, 62, ("laugh", "happy", "wink")[seat % 3], wave=55).rotate(7 if seat % 2 else -7),
              -145 + 58 * seat, 69) for seat, name in enumerate(ANIMALS)]
    glints = [(sparkle(size), x, y)
              for x, y, size in ((-190, 226, 36), (-66, 280, 24), (78, 278, 30), (194, 214, 28))]
    return _dialog(
        480, 600, _frame(424, 160, -224), *places, *glints,
        (ribbon(440, 84, "RESCUED!", RED, YELLOW), 0, 132), *party,
        (well(352, 56, BLUE, 22), 0, 14), (lettering("SCORE", 26, GOLD), -78, 15),
        (well(352, 44, CREAM, 20), 0, -47), (icon("trophy", 40, GOLD), -78, -46),
        (star(18), -112, -46), (star(18), -44, -46),
        *_captions(-174, (-110, "Levels"), (0, "Next"), (110, "Retry")))


def frames():
    pictures = {"pause_bg": _pause(), "rescue_failure_bg": _failure(), "victory_bg": _victory(),
                "rescue_failure_word": ribbon(420, 88, "OH NO!", PURPLE)}
    for name, (_, _, size, turn) in _STARS.items():
        pictures[f"star_{name}"] = star(size).rotate(turn).pad(14).outline(WHITE, 3).glow(YELLOW.base, 4, 1.2)
    for resting, pressed, hue, symbol in _BUTTONS:
        pictures |= dict.fromkeys(resting, round_button(88, hue, symbol))
        pictures[pressed] = round_button(88, hue, symbol, pressed=True)
    return {f"{name}.png": picture for name, picture in pictures.items()}
