"""The colours of both games."""

from typing import NamedTuple


class Hue(NamedTuple):
    """One colour as a lit shape needs it."""

    light: str
    base: str
    shade: str
    outline: str


RED = Hue("#ff9384", "#f5483f", "#c4262f", "#6e1220")
ORANGE = Hue("#ffc95e", "#ff9420", "#dc6210", "#7a300a")
YELLOW = Hue("#fff7ad", "#ffd93b", "#eda315", "#80490a")
GOLD = Hue("#fff08c", "#ffc125", "#dd8410", "#74390a")
LIME = Hue("#e6fb8e", "#aadf35", "#72ad1c", "#37590f")
GREEN = Hue("#b0f263", "#55c62f", "#2d9327", "#154f1b")
TEAL = Hue("#8bf5dc", "#22c7b2", "#118f8c", "#094a52")
SKY = Hue("#c6f3ff", "#62cdfa", "#2d98dc", "#15507f")
BLUE = Hue("#7ed6ff", "#2b96f3", "#1a62c6", "#11316e")
NAVY = Hue("#5277c4", "#2c4a8f", "#1c2f66", "#0e1738")
PURPLE = Hue("#d6a6ff", "#9d5cf0", "#6e36c2", "#371a6b")
PINK = Hue("#ffb9db", "#ff6bae", "#d63c88", "#75184b")
WOOD = Hue("#efb873", "#cb8442", "#9a5729", "#512a14")
CREAM = Hue("#fffdf3", "#fff0cd", "#ecd09c", "#8a5a2e")
STEEL = Hue("#eaf0f7", "#aebccf", "#76869f", "#343f57")
SLATE = Hue("#8590a8", "#566079", "#3a4157", "#1b1f30")
SNOW = Hue("#ffffff", "#ffffff", "#d3e5f7", "#2a4577")

WHITE = "#ffffff"
INK = "#5a3520"  # Body text on cream.
SHADOW = "#141233"


def channels(colour):
    """Red, green and blue of "#rrggbb" or "#rgb", each 0 to 1."""
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return [value / 255 for value in bytes.fromhex(digits)]


def mix(start, end, amount=0.5):
    """The colour `amount` of the way from `start` to `end`."""
    pairs = zip(channels(start), channels(end))
    return "#" + bytes(round(255 * (a + (b - a) * amount)) for a, b in pairs).hex()


def hue_of(base):
    """Four tones for a colour that the palette lacks."""
    return Hue(mix(base, "#fffbe8", 0.5), base, mix(base, "#2a1245", 0.27), mix(base, "#160a26", 0.66))
