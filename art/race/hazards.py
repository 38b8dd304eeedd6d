"""What stands in the river: mines, rocks and the posts of the gates."""

from kit import (LIME, PINK, RED, WHITE, YELLOW, ball, circle, drawing, ellipse, halo, line, linear, mix,
                 path, polar, polygon_data, sparkle)

from .motion import ease_out, wave
from .relief import TRIM, sketch, solid


def ripples(width, height, time=0.3):
    """The foam and spreading rings round something that stands in the water."""
    x, y = width / 2, height / 2
    rings = [ellipse(x, y, (x - 2) * (0.72 + 0.28 * age), (y - 2) * (0.72 + 0.28 * age), stroke=WHITE,
                     stroke_width=2.4, opacity=0.9 * (1 - age), stroke_dasharray="34 7 12 6")
             for age in (time % 1, (time + 0.5) % 1)]
    foam = [circle(x + 0.7 * x * wave(step / 22), y + 0.7 * y * wave(step / 22, 0.25),
                   height * (0.055 + 0.02 * wave(step * 0.37, time)), WHITE) for step in range(22)]
    return drawing(width, height, ellipse(x + 2, y + 3, x * 0.86, y * 0.86, "#06305c", opacity=0.25), *rings,
                   ellipse(x, y, x * 0.7, y * 0.7, "#d9f8ff"), *foam)


def mine(time=0.0):
    heat = 0.5 + 0.5 * wave(time, 0.25)
    body = sketch("things/mine", alarm=mix(RED.shade, "#ff5a3c", heat)).rotate(8 * wave(time))
    body = body.place(halo(34, "#ffd27a").fade(heat), y=29).pad(6).glow("#ff2a2a", 3, 0.4 + 1.2 * heat)
    return body.move(0, 1.5 * wave(time) - 2).behind(ripples(96, 76, time), y=60)


def rock(variant):
    """0 is a grey crag, 1 a brown boulder."""
    return drawing(108, 108).place(ripples(108, 70), y=71).place(
        sketch("things/" + ("crag", "boulder")[variant]), y=50)


def gate_post(time=0.0):
    """The left post. Its banner flies away from the passage."""

    def cloth(across, down):
        return 37 - 33 * across + across * wave(time, -down), \
            42 + 62 * down + across * (4.5 * wave(time, -across * 0.9) + 5)

    steps = [step / 8 for step in range(9)]
    edge = [cloth(step, 0) for step in steps] + [cloth(step, 1) for step in reversed(steps)]
    folds = linear(*(mix(YELLOW.base, YELLOW.light, 0.4 + 0.4 * wave(time, step)) for step in steps),
                   end=(1, 0))
    arrows = [line(polygon_data([cloth(0.22, top + 0.15), cloth(0.52, top), cloth(0.8, top + 0.15)])[:-1],
                   "#1f9a3c", 5) for top in (0.14, 0.4, 0.66)]
    banner = solid(path(polygon_data(edge), folds), *arrows, finish=TRIM)
    return drawing(80, 190, banner).place(ripples(76, 52, time), y=163).place(sketch("things/post"))


def blossom(time):
    """The bud on a post bursts open and sheds its petals."""
    opening, shedding = ease_out(min(1, time * 2.4)), max(0, time - 0.55) / 0.45

    def petals(length, turn, tip, heart):
        petal = drawing(130, 130, path("M65 65Q44 42 65 24Q86 42 65 65Z", linear(tip, heart)))
        petal = petal.zoom(length * opening * (1 - 0.5 * shedding)).move(0, -34 * shedding)
        return solid(*(petal.rotate(turn + 45 * index + 50 * time).body for index in range(8)), finish=TRIM)

    flower = halo(100, LIME.light).canvas(130, 130).zoom(opening).draw(
        petals(1.05, 0, PINK.base, PINK.shade), petals(0.72, 22, WHITE, PINK.light),
        solid(circle(65, 65, 10 * opening * (1 - shedding), ball(YELLOW)), finish=TRIM))
    for angle in range(0, 360, 60):
        flower = flower.place(sparkle(20), *polar(65, 65, 22 + 33 * ease_out(time), angle + 15))
    return flower.fade(1 - shedding ** 2)
