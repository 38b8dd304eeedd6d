"""The special cells and their animations, drawn in a box of 100."""

import math

from kit import (BLUE, GOLD, LIME, NAVY, ORANGE, PURPLE, RED, SKY, SLATE, SNOW, STEEL, TEAL, WHITE, YELLOW,
                 Hue, ball, circle, drawing, ellipse, group, halo, line, lit, path, polar, radial, sparkle,
                 star_data)

from .shading import sketch, volume
from .shell import shell

CELL = 56
_NIGHTSHADE = Hue("#9a5fd0", "#5a2a8c", "#321458", "#1e0c33")


def _around(markup, count):
    return "".join(group(markup, transform=f"rotate({360 * turn / count:g} 50 50)") for turn in range(count))


def _bomb(hue=SLATE._replace(base="#3c4260", shade="#1f2238"), spark=0):
    bomb = sketch("bomb", skin=ball(hue), cap=lit(GOLD), volume=volume(hue.outline),
                  eyes=YELLOW.light if spark else WHITE)
    if not spark:
        return bomb
    return bomb.draw(path(star_data(85, 15, spark, spark * 0.45, 7), radial(WHITE, YELLOW.base, ORANGE.base),
                          stroke=RED.base, stroke_width=1.2))


def _poison(phase=0):
    orb = sketch("poison", glass=ball(_NIGHTSHADE), slime=lit(LIME), volume=volume(LIME.base, 7))
    for x, start, radius in ((19, 0.3, 4), (81, 0.6, 5), (73, 0.05, 3), (27, 0.0, 2.6)):
        rise = (start + phase) % 1
        orb = orb.draw(circle(x, 78 - 32 * rise, radius, ball(LIME), opacity=1 - rise ** 3))
    return orb


def _swirl(turn=0):
    arm = path("M50 50C40 40 48 22 66 22Q84 24 94 42Q88 12 60 9C34 10 28 42 50 50Z",
               radial(WHITE, (0.45, TEAL.light), (1, PURPLE.light, 0.75), centre=(50, 50), radius=46,
                      absolute=True))
    well = radial(TEAL.base, (0.45, BLUE.shade), PURPLE.outline)
    disc = drawing(100, 100, circle(50, 50, 46, well), _around(arm + circle(77, 33, 1.8, WHITE), 4))
    return (disc.clip(circle(50, 50, 45, WHITE)).place(halo(34))
            .draw(circle(50, 50, 46, stroke=NAVY.outline, stroke_width=4.6),
                  circle(50, 50, 45.4, stroke=TEAL.light, stroke_width=1.8)).rotate(turn))


def _spider(phase=0):
    step = 11 * math.sin(phase * math.tau)
    return sketch("spider", skin=ball(_NIGHTSHADE), step=f"{step:.1f}", counterstep=f"{-step:.1f}")


def _cobweb(phase=0, spider=True):
    """It may lie over an animal, so its backing is thin. Its spider leaves it while it eats a neighbour."""
    def thread(radius):
        sag, end = polar(50, 50, radius * 0.76, 22.5), polar(50, 50, radius, 45)
        return "M50 {}Q{:.1f} {:.1f} {:.1f} {:.1f}".format(50 - radius, *sag, *end)

    silk = "M50 50V3" + "".join(map(thread, (19, 32, 45)))
    web = drawing(100, 100, circle(50, 50, 47, radial((NAVY.outline, 0.4), (NAVY.outline, 0.65))),
                  _around(line(silk, NAVY.outline, 5.4), 8), _around(line(silk, WHITE, 2.6), 8))
    if not spider:
        return web
    return web.place(_spider(phase).outline(WHITE, 2).scale(0.54), 54, 58 + 3 * math.sin(phase * math.tau))


def _frozen_ball():
    branch = "M50 50V17M50 29L41 21M50 29L59 21M50 41L43 35M50 41L57 35"
    glacier = Hue("#e6fbff", "#7fd6fa", "#3a8fe0", "#14487f")
    return drawing(
        100, 100, circle(50, 50, 47, glacier.outline),
        circle(50, 50, 44.5, ball(glacier), filter=volume(BLUE.shade)),
        _around(line(branch, BLUE.shade, 8), 6), _around(line(branch, WHITE, 4.4), 6),
        path(star_data(50, 50, 9, 6, 6), SKY.light, stroke=WHITE, stroke_width=2),
        line("M13 38Q17 24 30 16", WHITE, 4, opacity=0.9)).place(sparkle(28, WHITE), 79, 20)


def _sheep(hue, phase):
    def fleece(puffs):
        return [circle(*puff[:2], puff[2] + 2.2, hue.outline) for puff in puffs] + [
            circle(*puff, ball(hue)) for puff in puffs]

    coat = [(*polar(50, 52, 27, angle), 14) for angle in range(0, 360, 40)] + [(50, 52, 24)]
    sheep = drawing(100, 100, *fleece(coat)).place(sketch("sheep_face"))
    forelock = fleece([(37, 40, 8), (63, 40, 8), (50, 37, 11)])
    return sheep.draw(*forelock).rotate(9 * math.sin(phase * math.tau))


def _blast(phase):
    """A fireball that blooms and breaks into smoke."""
    heat = (YELLOW, YELLOW, ORANGE, ORANGE, STEEL, STEEL)[round(phase * 6)]
    swell = math.sin(math.pi * (0.2 + 0.72 * phase))
    puffs = [(*polar(50, 50, reach + 22 * phase, angle + turn), radius * swell)
             for angle in (10, 75, 150, 215, 290)
             for reach, turn, radius in ((22, 22, 10), (20, -20, 8), (14, 0, 15 + angle % 4))]
    blast = drawing(100, 100, *(circle(x, y, radius + 1.6, heat.shade) for x, y, radius in puffs),
                    *(circle(*puff, heat.base) for puff in puffs),
                    *(circle(x - 1.5, y - 2, radius * 0.7, heat.light) for x, y, radius in puffs))
    blast = blast.fade(min(1, 2.2 - 2 * phase))
    if phase < 0.6:
        flash = star_data(50, 50, 46 - 44 * phase, 17 - 10 * phase, 9)
        blast = blast.draw(path(flash, radial((0.35, WHITE), YELLOW.base, ORANGE.base)))
    return blast.draw(*(ellipse(*polar(50, 50, 34 + 15 * phase, angle), 1.4, 3.4, YELLOW.light, angle)
                        for angle in range(20, 360, 51)))


def numbered(name, frames):
    """The frames of an animation under the names that the board asks for."""
    return {f"{name}{number:04}.png": frame for number, frame in enumerate(frames, 1)}


def _cycle(name, count, draw, size=CELL):
    return numbered(name, (draw(frame / count).fit(size) for frame in range(count)))


def stills():
    return {
        "bubble.png": shell(55).canvas(CELL, CELL),
        "poison_ball.png": _poison().fit(CELL),
        "bomb.png": _bomb().fit(CELL),
        "swirl.png": _swirl().fit(CELL),
        "buff_cob_web.png": _cobweb().fit(CELL),
        "buff_cob_web_empty.png": _cobweb(spider=False).fit(CELL),
        "buff_frozen_ball.png": _frozen_ball().fit(CELL),
        "buff_frozen_thorn.png": sketch("ice", thickness=0.34).fit(60),
        "buff_frozen_rupture.png": sketch("ice", thickness=0.12, show="cracks", hide="glint").fit(60),
    }


def animations():
    # The two frames swap five times a second for many shots, so the bomb glows rather than flashes.
    embers = (Hue("#d06a5a", "#7c2c3c", "#3c1830", RED.outline),
              Hue("#e87858", "#96303a", "#481830", RED.outline))
    lit_bombs = (_bomb(hue, spark).fit(CELL) for hue, spark in zip(embers, (10, 14.5)))
    return {
        **numbered("Bomb", lit_bombs),
        **_cycle("Poison", 8, _poison),
        **_cycle("Cobweb", 8, _cobweb),
        **_cycle("Swirl", 20, lambda phase: _swirl(90 * phase)),
        **_cycle("YSheep", 9, lambda phase: _sheep(GOLD, phase)),
        **_cycle("WSheep", 9, lambda phase: _sheep(SNOW, phase)),
        **_cycle("Spider/Spider", 5, lambda phase: _spider(phase).outline(WHITE, 2.4).pad(4), 54),
        **_cycle("Special/Boom", 6, lambda phase: _blast(phase).pad(4), 80),
    }
