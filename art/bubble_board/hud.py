"""The board's buttons, star bar, banners and digits."""

import math

from kit import (BLUE, GOLD, GREEN, LIME, NAVY, ORANGE, PINK, PURPLE, SKY, SLATE, SNOW, TEAL, WHITE, YELLOW,
                 bar, coin, drawing, halo, lettering, plate, round_button, row, sparkle, star)

from .animals import animal
from .props import prop_icon
from .scenery import BASKETS

_PROP_BUTTONS = {"time_stands_still": (135, BLUE), "recovery_force": (225, ORANGE),
                 "ideas_eliminate": (315, PURPLE), "sight_line": (405, TEAL)}
_DIGITS = "0123456789"


def _prop_buttons():
    """Each is padded so that it sits in the middle of the basket behind it."""
    for (name, (x, hue)), basket in zip(_PROP_BUTTONS.items(), BASKETS[1:]):
        shift = round(sum(basket) / 2 - x)
        face = round_button(60, hue).place(prop_icon(name, 46), y=27)
        for state, picture in (("normal", face), ("select", face.pressed())):
            yield f"{name}_{state}.png", picture.pad(shift, 4).move(shift, 0)


def _banner(text, size, hue, sparkles=0, cheering=None):
    words = lettering(text, size, hue, rim=WHITE, weight=0.05)
    banner = drawing(2 * math.ceil(words.width / 2) + 64, 2 * round(size * 1.3))
    middle = banner.height / 2
    if cheering:
        friends = row(*(animal(name, size * 0.86, "laugh", wave=50) for name in cheering), gap=2)
        banner = banner.place(friends.outline(WHITE, 2.5), y=middle - size * 0.78)
    banner = banner.place(words.rotate(-4))
    for x, y, scale in ((0.09, -0.4, 0.5), (0.92, 0.3, 0.5), (0.9, -0.66, 0.34),
                        (0.12, 0.7, 0.32))[:sparkles]:
        banner = banner.place(sparkle(size * scale), banner.width * x, middle + size * y)
    return banner


def frames():
    return {
        **dict(_prop_buttons()),
        "pause_normal.png": round_button(64, ORANGE, "pause"),
        "pause_select.png": round_button(64, ORANGE, "pause", pressed=True),
        "bar_bg.png": plate(220, 30, NAVY, opacity=1),
        "bar.png": bar(208, 20, LIME).pad(4, 0).move(2, 0),
        "star_bg.png": star(30, SLATE._replace(light=SNOW.shade, base="#9fb2d4", shade="#7186b0")),
        "integration_star.png": star(38).pad(7).behind(halo(52, YELLOW.base)),
        "gold.png": coin(40),
        "ready.png": _banner("READY?", 76, ORANGE, 2),
        "go.png": _banner("GO!", 120, GREEN, 3),
        "good.png": _banner("Good!", 60, SKY, 2, ["dolphin"]),
        "great.png": _banner("Great!", 68, PINK, 3, ["pig", "rabbit"]),
        "perfect.png": _banner("Perfect!", 74, GOLD, 4, ["crocodile", "bird", "duck"]),
        "combo.png": lettering("COMBO", 28, ORANGE, rim=WHITE).canvas(140, 52),
    }


def _glyph(character, width, height, hue, **style):
    """As large as fits a digit's box."""
    size = height * 0.86
    squeeze = min(1, (width + 1) / lettering("4", size, hue, **style).width)
    return lettering(character, size, hue, **style).zoom(squeeze, 1).move(0, -0.5).canvas(width, height)


def digit_files():
    """The gold and the white digits of `Number`, and the strip of the combo and poison figures."""
    characters = {**dict(zip(_DIGITS, _DIGITS)), "-": "-", "p": "."}
    files = {f"source/{key}{name}.png": _glyph(character, *box, hue)
             for key, box, hue in (("g", (20, 30), GOLD), ("w", (26, 38), SNOW))
             for name, character in characters.items()}
    strip = row(*(_glyph(character, 50, 58, YELLOW, outline=NAVY.outline, weight=0.13).clip()
                  for character in "-./" + _DIGITS))
    return {**files, "fonts/digital.png": strip}
