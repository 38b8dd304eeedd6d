"""Buttons, boxes and numerals that several of the menus show."""

from bubble_board.animals import animal
from kit import *


def button_pair(normal, pressed, *look, **options):
    """A button's two frames, by name."""
    return {normal: button(*look, **options), pressed: button(*look, pressed=True, **options)}


def purse(width, height):
    """A coin, and a plate for the amount that the game writes beside it."""
    return (drawing(width, height).place(plate(width - 12, height - 4), width / 2 + 6)
            .place(coin(height), height / 2))


def _message_box():
    """The game writes its question 30 above the middle and stands the buttons 40 above the lower edge."""
    board = drawing(440, 260).place(panel(440, 228, BLUE), y=146)
    return board.draw(line("M70 136H370", CREAM.shade, 3, stroke_dasharray="0.1 9"))


def _no_coin_box():
    """Its button hangs on the lower edge, 80 from the left."""
    words = column(lettering("Not enough\ncoins!", 31, ORANGE, weight=0.06),
                   body_text("That costs too much.", 17), gap=2)
    return (panel(400, 230, RED).place(words, 146, 106)
            .place(animal("pig", 112, "sad", tears=0.3).shadow(), 312, 118).place(coin(30, 40), 258, 168))


def frames():
    numerals = {f"{digit}.png": label(str(digit), 34, NAVY).zoom(1.14, 1).canvas(32, 44)
                for digit in range(10)}
    return {
        **numerals,
        "Coin.png": purse(180, 44),
        "MsgBox.png": _message_box(),
        "NoCoin.png": _no_coin_box(),
        **button_pair("Shop.png", "Shoped.png", 156, 68, PINK, "cart", "SHOP"),
        **button_pair("Back.png", "Backed.png", 68, 68, ORANGE, "back"),
        **button_pair("Confirm.png", "Confirmed.png", 150, 64, GREEN, "check", "OK"),
        **button_pair("Cancel.png", "Canceled.png", 150, 64, RED, "close", "NO"),
        **button_pair("No.png", "Noed.png", 124, 64, ORANGE, "check", "OK"),
    }
