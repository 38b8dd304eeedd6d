"""The race game's interface: leaning letters, blue hulls with white trim, chequers and sunny orange."""

from pathlib import Path

from kit import *

HULL = BLUE  # Frames and bars.
DECK = NAVY  # The dark pages that numbers and white text lie on.
ACCENT = ORANGE  # Stripes and titles.
PALE = "#d5ecff"  # Small print on DECK.

_LEAN = 10


def slanted(picture, degrees=_LEAN):
    """Leans a picture into the wind, about its middle."""
    lean = f"translate(0 {picture.height / 2:g}) skewX({-degrees}) translate(0 {-picture.height / 2:g})"
    return drawing(picture.width, picture.height, group(picture.body, transform=lean))


def speed_text(text, size, hue=GOLD, width=None, **style):
    """Display lettering."""
    return slanted(lettering(text, size, hue, width, **style))


def caption(text, size, on=DECK, width=None):
    """White lettering for a surface of the hue `on`."""
    return slanted(label(text, size, on, width))


def chequers(columns, rows, square, dark=DECK.outline, light=WHITE):
    squares = [rect(x * square, y * square, square, square, dark)
               for x in range(columns) for y in range(rows) if (x + y) % 2]
    width, height = columns * square, rows * square
    return drawing(width, height, rect(0, 0, width, height, light), *squares)


def chequered_flag(size):
    """A waving flag with its pole on the left."""
    cloth = "M20 14C42 0 62 28 94 14L88 60C58 74 42 46 20 60Z"
    squares = drawing(100, 100, chequers(6, 6, 15).rotate(4).at(60, 39)).clip(path(cloth, WHITE))
    folds = linear((WHITE, 0.3), (0.3, WHITE, 0), (0.6, HULL.outline, 0.35), (WHITE, 0.1), end=(1, 0))
    return drawing(100, 100, line(cloth, DECK.outline, 7), squares.body, path(cloth, folds),
                   line("M17 12V95", WOOD.outline, 10), line("M17 12V95", WOOD.light, 4.5),
                   circle(17, 9, 6.5, ball(GOLD), stroke=GOLD.outline, stroke_width=2.5)).fit(size)


def lifebuoy(size, thickness=0.22, hue=RED):
    """A ring with a clear middle; `thickness` is a fraction of its size."""
    band = thickness * 100
    radius, edge = 47 - band / 2, 260 / size
    eighth = radius * 0.7854
    hole = 1 - band / 47
    volume = radial((hole, SHADOW, 0.4), (hole + (1 - hole) * 0.4, WHITE, 0.25),
                    (hole + (1 - hole) * 0.65, WHITE, 0), (1, SHADOW, 0.35),
                    centre=(50, 50), radius=47, absolute=True)
    start, end = polar(50, 50, radius + 1, -68), polar(50, 50, radius + 1, -28)
    return drawing(
        100, 100, circle(50, 50, radius, stroke=DECK.outline, stroke_width=band + 2 * min(edge, 3)),
        circle(50, 50, radius, stroke=WHITE, stroke_width=band),
        circle(50, 50, radius, stroke=hue.base, stroke_width=band, stroke_linecap="butt",
               stroke_dasharray=f"{eighth:.3f}", stroke_dashoffset=-eighth / 2),
        circle(50, 50, radius, stroke=volume, stroke_width=band),
        line("M{:.1f} {:.1f}A{r} {r} 0 0 1 {:.1f} {:.1f}".format(*start, *end, r=radius + 1), WHITE,
             band * 0.16, opacity=0.8)).fit(size)


def board(width, height, hue=HULL, inside=DECK, radius=32, border=13):
    """A dialog or a card. Content keeps `border` + 16 from the edges."""
    edge = border + 7
    page = rect(edge, edge, width - 2 * edge, height - 2 * edge - 9, WHITE, radius - border)
    streaks = drawing(width, height, *(
        path(f"M{width * left:g} 0h{width * wide:g}l{-height * 0.45:g} {height}h{-width * wide:g}Z", WHITE,
             opacity=0.05) for left, wide in ((0.3, 0.2), (0.54, 0.05), (1.05, 0.12))))
    return panel(width, height, hue, inside, radius, border, border > 10).place(streaks.clip(page))


def title_sign(text, width=300, height=76, hue=ACCENT):
    """A screen's or a dialog's name between two chequered flags."""
    flag = chequered_flag(height * 0.88).rotate(16)
    sign = slanted(button(width - height * 1.25, height * 0.88, hue, radius=height * 0.24))
    words = caption(text, height * 0.42, hue, sign.width - height * 0.42)
    return (drawing(width, height).place(flag, width - height * 0.52, height * 0.54)
            .place(flag.flip_x(), height * 0.52, height * 0.54)
            .place(sign, y=height * 0.54).place(words, y=height * 0.49))


def race_button(width, height, hue=GREEN, symbol=None, text=None, **state):
    """A leaning block; `symbol` is an icon's name or a picture, `state` is pressed or disabled."""
    block = button(width - height * 0.14, height, hue, symbol, text, height * 0.3, **state)
    return slanted(block, 8).canvas(width, height)


def button_pair(name, width, height, hue=GREEN, symbol=None, text=None):
    """The frames NAME01.png and, pressed, NAME02.png."""
    return {f"{name}0{number}.png": race_button(width, height, hue, symbol, text, pressed=number == 2)
            for number in (1, 2)}


def guide(height=300, mood="happy", pose="wave"):
    """Skipper the otter, from the waist up.

    Moods: happy, wink, shocked, fierce. Poses: wave, cheer, point, rest.
    """
    left, right = {"wave": (16, -132), "cheer": (128, -128), "point": (16, -85), "rest": (16, -16)}[pose]
    picture = load(Path(__file__).parent / "guide.svg", show=[mood], fur=hue_of("#b9733c"),
                   left_arm=left, right_arm=right)
    return picture.scale(height / picture.height)
