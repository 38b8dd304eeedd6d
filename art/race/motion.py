"""Turns a drawing that depends on time into frames, and frames into sheet entries and animations."""

import math

from kit import Animation


def wave(time, shift=0.0):
    """Swings between -1 and 1 once as `time` goes from 0 to 1."""
    return math.sin(math.tau * (time + shift))


def ease_out(time):
    return 1 - (1 - time) ** 3


def loop(draw, count):
    """Pictures of `draw(time)` that join up when they repeat."""
    return [draw(index / count) for index in range(count)]


def once(draw, count):
    """Pictures of `draw(time)` from just after its start to just before its end."""
    return [draw((index + 0.5) / count) for index in range(count)]


class Reel:
    """The frames of one sheet and the animations made of them."""

    def __init__(self):
        self.frames = {}
        self.animations = []

    def add(self, name, delay, pattern, pictures, first=1, then=()):
        """Names the pictures by `pattern` from the number `first`; `then` lists frames that follow them."""
        frames = {pattern.format(number): picture for number, picture in enumerate(pictures, first)}
        self.frames.update(frames)
        self.animations.append(Animation(name, delay, [*frames, *then]))
