"""The soap bubble that holds an animal."""

from kit import PINK, SKY, TEAL, WHITE, circle, drawing, ellipse, line, linear, radial


def shell(size):
    """Clear in the middle, so that whatever lies under it keeps its colours."""
    film = radial((0.68, SKY.light, 0), (0.86, SKY.light, 0.24), (1, WHITE, 0.7))
    rim = linear(WHITE, SKY.light, TEAL.light, PINK.light, start=(0.15, 0), end=(0.85, 1))
    return drawing(
        100, 100, circle(50, 50, 49, stroke=SKY.outline, stroke_width=1.6, opacity=0.5),
        circle(50, 50, 47.6, film, stroke=rim, stroke_width=2),
        line("M11.5 37A41 41 0 0 1 27 16", WHITE, 4.6, opacity=0.92),
        ellipse(9.3, 46, 2, 2.4, WHITE, opacity=0.9),
        line("M88 68A42 42 0 0 1 68 88", WHITE, 2.8, opacity=0.65)).fit(size)
