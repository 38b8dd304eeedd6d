"""Trees, flowers and pebbles for the banks. `dice` is a seeded Random, so every bake draws the same."""

from kit import (CREAM, GREEN, LIME, WHITE, WOOD, YELLOW, Hue, ball, circle, drawing, ellipse, group, line,
                 linear, lit, path, polar, polygon_data, star_data)

from .organic import lump, rounded, scalloped
from .relief import TRIM, moulded, solid

LEAF = Hue("#9be254", "#4cb43a", "#23853c", "#124a26")
DARK_LEAF = Hue("#5cc46a", "#259250", "#146546", "#0b3a2c")
PEBBLE = Hue("#f3efe6", "#c3c3c6", "#8c8fa6", "#484a66")
_CANOPY = moulded(4, 0.8, 4)
_BOUGH = moulded(3, 0.3, 2.5)


def tree(size, hue, dice, fruit=None):
    boughs = [solid(path(scalloped(*polar(48, 46, 20, angle + dice.uniform(-12, 12)), 18, dice, 7),
                         ball(hue)),
                    finish=_BOUGH) for angle in (150, 210, 90, 270, 30, 330)]
    crown = solid(path(scalloped(45, 42, 21, dice, 8), ball(hue._replace(shade=hue.base))), finish=_BOUGH)
    dots = [circle(*polar(47, 45, dice.uniform(8, 31), angle), 2.6 if fruit else 1.7, fruit or hue.light)
            for angle in range(0, 360, 33)]
    base = solid(path(scalloped(48, 47, 41, dice, 13), hue.shade), finish=_CANOPY)
    return drawing(100, 100, base, *boughs, crown, *dots).fit(size)


def pine(size):
    tiers = [solid(path(star_data(48 - 1.2 * tier, 48 - 3 * tier, radius, radius * 0.68, 12 - 2 * tier),
                        ball(DARK_LEAF)), finish=_BOUGH if tier else _CANOPY)
             for tier, radius in enumerate((42, 32, 22, 12))]
    return drawing(100, 100, *tiers).fit(size)


def leaf(x, y, length, angle, hue=LEAF):
    """Markup for a leaf whose stalk is at (x, y)."""
    blade = path("M0 0C-11 -6 -8 -17 0 -24C8 -17 11 -6 0 0Z",
                 linear(hue.light, hue.base, hue.shade, end=(1, 0)),
                 stroke=hue.outline, stroke_width=1)
    return group(blade, line("M0 -2V-18", hue.shade, 0.9),
                 transform=f"translate({x:.1f} {y:.1f}) rotate({angle:.0f}) scale({length / 24:.2f})")


def palm(size):
    frond = (path("M0 0Q-13 -14 -11 -26L-5 -24L-9 -30Q-7 -37 -3 -40L1 -35L0 -43Q6 -48 13 -48Q16 -40 14 -33"
                  "L8 -31L13 -28Q12 -22 10 -18L4 -18L8 -14Q5 -6 0 0Z",
                  linear(LIME.base, GREEN.base, GREEN.shade, end=(1, 0)))
             + line("M0 0Q-3 -26 11 -45", LIME.light, 1.2))

    def whorl(turn, scale, count):
        return solid(*(group(frond, transform=f"translate(54 52) rotate({turn + 360 * index / count:.0f}) "
                                              f"scale({scale})") for index in range(count)))

    nuts = solid(*(circle(*polar(54, 52, 5, angle), 4.6, ball(WOOD)) for angle in (20, 140, 260)),
                 finish=TRIM)
    return drawing(116, 116, whorl(0, 1, 3), whorl(60, 0.94, 3), nuts).shadow(6, 9, 1.5, 0.25).fit(size)


def flower(x, y, radius, colour):
    petals = [circle(*polar(x, y, radius * 0.58, angle), radius * 0.46, colour)
              for angle in range(0, 360, 72)]
    return "".join(petals) + circle(x, y, radius * 0.3, YELLOW.shade if colour == WHITE else YELLOW.light)


def flowering_shrub(hue):
    leaves = [leaf(34, 33, length, angle + length * 5, tone) for length, tone in ((30, DARK_LEAF), (22, LEAF))
              for angle in range(0, 360, 45)]
    blooms = [solid(flower(x, y, radius, hue.base), finish=TRIM)
              for x, y, radius in ((24, 27, 10), (43, 29, 8), (34, 44, 9))]
    return drawing(72, 72, *leaves, *blooms).shadow(2, 4, 1.5, 0.3)


def pebble(x, y, radius, dice, hue=PEBBLE):
    return solid(path(rounded(lump(x, y, radius * 1.1, dice, 6)), ball(hue)), finish=TRIM)


def tuft(x, y, colour, height=7):
    return line(f"M{x - 2:.0f} {y:.0f}l-2 {-height * 0.7:g}m4 {height * 0.7:g}v{-height}m2 {height}l3 "
                f"{-height * 0.7:g}", colour, 1.5)


def lily(x, y, radius, dice):
    notch = dice.uniform(0, 360)
    rim = [(x, y)] + [polar(x, y, radius, notch + angle) for angle in range(20, 341, 20)]
    pad = solid(path(polygon_data(rim), lit(LEAF)), finish=TRIM)
    return pad + (flower(x + 2, y - 2, radius * 0.6, "#ffb9db") if dice.random() < 0.4 else "")


def starfish(hue, turn):
    arms = star_data(20, 20, 14, 5)
    dots = [circle(*polar(20, 20, reach, angle), 1.1, CREAM.light)
            for angle in range(0, 360, 72) for reach in (5, 10)]
    return drawing(42, 42, solid(group(path(arms, hue.base, stroke=hue.base, stroke_width=5), *dots,
                                       transform=f"rotate({turn} 20 20)")))


def shell(x, y, hue):
    ribs = "".join(f"M{x:.0f} {y + 5:.0f}l{spread} -9" for spread in (-4, 0, 4))
    return solid(path(f"M{x:.0f} {y + 6:.0f}l-7 -7a7 6 0 0 1 14 0Z", hue.light), line(ribs, hue.base, 1),
                 ellipse(x, y + 6, 3, 1.5, hue.base), finish=TRIM)
