"""The icons of the four props."""

from kit import (GOLD, GREEN, PURPLE, RED, SKY, STEEL, WHITE, ball, circle, drawing, ellipse, group, line,
                 linear, lit, path, polar, rect, sparkle, star)


def _rod(data, hue, width):
    strokes = ((hue.outline, width + 5), (hue.base, width), (hue.light, width * 0.35))
    return "".join(line(data, *stroke) for stroke in strokes)


def _frozen_clock():
    ticks = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(50, 56, 21, hour), *polar(50, 56, 24, hour))
                    for hour in range(0, 360, 30))
    edge = {"stroke": GOLD.outline, "stroke_width": 3}
    snow = ("M14 46C17 28 33 18 50 18S83 28 86 46Q83 49 80 45L77 55L73 41Q68 42 65 36Q58 38 54 33Q46 37 41 34"
            "L37 45L33 38Q29 43 26 42L22 58L19 46Q16 49 14 46Z")
    return drawing(
        100, 100, rect(45, 9, 10, 14, GOLD.shade, **edge), rect(38, 4, 24, 9, lit(GOLD), 4, **edge),
        circle(50, 56, 37, lit(GOLD), **edge),
        circle(50, 56, 28, linear(SKY.light, WHITE), stroke=GOLD.outline, stroke_width=2),
        line(ticks, SKY.shade, 2.2), line("M50 41V56L62 64", SKY.outline, 4.5), circle(50, 56, 4, RED.base),
        path(snow, linear(WHITE, (0.4, SKY.light), SKY.base), stroke=SKY.outline, stroke_width=2.4),
    ).place(sparkle(28, SKY.light), 82, 78)


def _winged_arrow():
    wing = path("M40 66C26 72 16 68 15 62Q8 59 8 52Q2 46 4 36C14 46 28 44 40 52Z", linear(WHITE, SKY.light),
                stroke=SKY.outline, stroke_width=2.6)
    wing += line("M15 62Q22 63 28 61M8 52Q17 56 26 54", SKY.shade, 1.8)
    return drawing(
        100, 100, group(wing, transform="translate(0 8)"), group(wing, transform="matrix(-1 0 0 1 100 8)"),
        path("M50 5L80 41Q81 45 77 45H64V88Q64 93 59 93H41Q36 93 36 88V45H23Q19 45 20 41Z", lit(GREEN),
             stroke=GREEN.outline, stroke_width=3.4),
        line("M29 39L48 15M42 48V72", WHITE, 3.4, opacity=0.75), line("M43 84L50 78L57 84", GREEN.light, 3))


def _wand():
    return (drawing(100, 100, _rod("M14 88L54 46", PURPLE, 10), _rod("M14 88L21 81", GOLD, 10))
            .place(star(68).rotate(16), 61, 37).place(sparkle(30), 17, 28).place(sparkle(26), 80, 80)
            .place(sparkle(16), 52, 85))


def _target():
    return drawing(
        100, 100, circle(50, 50, 39, ball(RED), stroke=RED.outline, stroke_width=3.2),
        circle(50, 50, 28, linear(WHITE, STEEL.light)), circle(50, 50, 18, ball(RED)),
        circle(50, 50, 7.5, WHITE),
        _rod("M50 7V25M50 75V93M7 50H25M75 50H93", GOLD, 5), ellipse(27, 26, 8, 3, WHITE, -45, opacity=0.8))


PROPS = {"time_stands_still": _frozen_clock, "recovery_force": _winged_arrow, "ideas_eliminate": _wand,
         "sight_line": _target}


def prop_icon(name, size):
    """One of `PROPS` in a square box."""
    return PROPS[name]().fit(size)
