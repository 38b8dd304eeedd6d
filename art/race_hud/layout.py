"""Sizing a picture from the screen points at which the game shows it and what lies on it."""

import math

from kit import WHITE, drawing, linear, path


def around(x, y, *pieces):
    """The picture to centre on (x, y) so that each (picture, x, y) lands on its own point, y upwards."""
    width = 2 * math.ceil(max(abs(at_x - x) + piece.width / 2 for piece, at_x, _ in pieces))
    height = 2 * math.ceil(max(abs(at_y - y) + piece.height / 2 for piece, _, at_y in pieces))
    return drawing(width, height, *(piece.at(width / 2 + at_x - x, height / 2 - at_y + y)
                                    for piece, at_x, at_y in pieces))


def shifted(picture, right, up):
    """Padded so that it shows off the point on which it is centred."""
    return around(0, 0, (picture, right, up))


def numbered(pattern, pictures, first=1):
    return {pattern.format(number): picture for number, picture in enumerate(pictures, first)}


def phases(count):
    """The middles of `count` equal steps from 0 to 1."""
    return [(step + 0.5) / count for step in range(count)]


def glints(picture, count, breadth=40):
    """Frames of a streak of light that crosses a picture, to be laid over it."""
    lean = picture.height * 0.4
    light = linear((WHITE, 0), (WHITE, 0.95), (WHITE, 0), end=(breadth, 0), absolute=True)
    streak = drawing(breadth, picture.height, path(f"M0 0h{breadth}V{picture.height:g}H0Z", light,
                                                   transform=f"translate({lean / 2:g} 0) skewX(-22)"))
    return [drawing(picture.width, picture.height).place(streak, picture.width * phase).mask(picture)
            for phase in phases(count)]


def resting(frames, pause):
    """The names of `frames`, the last held for `pause` more steps."""
    names = list(frames)
    return names + names[-1:] * pause


def pack(out, name, subjects, *frame_sets):
    """A sheet and its animation pack, from modules whose `bake(out)` returns frames and animations."""
    frames, animations = zip(*(subject.bake(out) for subject in subjects))
    out.sheet(f"{name}.plist", *frames, *frame_sets)
    out.animations(f"{name}.xml", [f"{name}.plist"], [each for some in animations for each in some])
