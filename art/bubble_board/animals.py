"""The six animals, at any size, in any mood."""

from typing import NamedTuple

from kit import (BLUE, GREEN, RED, SKY, WHITE, YELLOW, Hue, ball, circle, drawing, ellipse, group, line,
                 linear, lit, mix, path, radial, sparkle)

from .shading import sketch, volume


class Animal(NamedTuple):
    frame: str
    hue: Hue
    eyes: tuple  # The x of the left and of the right one, and their y, in a box of 100.
    cheeks: tuple  # Likewise.


ANIMALS = {
    "bird": Animal("xiaoniao.png", RED._replace(light="#ff8a70", base="#f53b36"), (35, 65, 48), (25, 75, 63)),
    "dolphin": Animal("haitun.png", BLUE._replace(base="#2fa0f7"), (29, 55, 44), (None, 61, 59)),
    "duck": Animal("yazi.png", YELLOW, (36, 64, 43), (25, 75, 58)),
    "crocodile": Animal("eyu.png", GREEN._replace(base="#45bd36"), (33.5, 66.5, 32), (20, 80, 54)),
    "rabbit": Animal("tuzi.png", Hue("#d0a8ff", "#a068f2", "#733cc8", "#371a6b"), (35, 65, 54), (25, 75, 68)),
    "pig": Animal("xiaozhu.png", Hue("#ffdcea", "#ffa3cb", "#e8649f", "#80204f"), (32, 68, 46), (23, 77, 62)),
}

# The left eye, the right eye and the parts of the mouth.
_GRIN = ["mouth-calm", "mouth-open"]
MOODS = {
    "calm": ("open", "open", ["mouth-calm"]),
    "happy": ("open", "open", _GRIN),
    "laugh": ("arched", "arched", _GRIN),
    "content": ("arched", "arched", ["mouth-calm"]),
    "wink": ("open", "arched", _GRIN),
    "asleep": ("shut", "shut", ["mouth-calm"]),
    "sad": ("sad", "sad", ["mouth-sad"]),
    "sob": ("squeezed", "squeezed", ["mouth-sad"]),
    "angry": ("angry", "angry", ["mouth-sad"]),
    "shout": ("angry", "angry", ["mouth-sad", "mouth-open"]),
}

_PUPIL = "#1d1230"
_CLOSED_EYES = {"arched": "M-7 3Q0 -8 7 3", "shut": "M-7 0Q0 7 7 0", "squeezed": "M-6 -5L5 0L-6 4"}
_LIDS = {"sad": (-2, -9.5), "angry": (-9.5, -1.5)}  # The lid's height at the outer and the inner corner.


def _eye(style, hue, side, look):
    """An eye about the origin; `side` is 1 for the left one and -1 for the right one."""
    mirrored = f"scale({side} 1)"
    if style in _CLOSED_EYES:
        return line(_CLOSED_EYES[style], mix(hue.outline, _PUPIL), 3.2, transform=mirrored)
    x, y = side * 0.9 + look[0] * 1.6, 0.4 + look[1] * 1.6
    iris = linear((0.35, _PUPIL), mix(hue.outline, hue.shade, 0.75))
    eye = (ellipse(0, 0, 9, 10.4, linear("#d5def0", (0.35, WHITE)), stroke=hue.outline, stroke_width=1.4)
           + ellipse(x, y, 6.6, 8, iris) + ellipse(x, y - 0.4, 4, 5, _PUPIL)
           + circle(x - 2.2, y - 3.2, 2.9, WHITE) + circle(x + 2.6, y + 3.4, 1.3, WHITE, opacity=0.9))
    if style not in _LIDS:
        return eye
    outer, inner = _LIDS[style]
    below = drawing(0, 0, eye).clip(path(f"M-11 {outer}L11 {inner}V12H-11Z", WHITE, transform=mirrored))
    return below.body + line(f"M-9.5 {outer - 0.4}L9 {inner}", hue.outline, 2.6, transform=mirrored)


def _tear(x, y):
    return path(f"M{x:g} {y - 5:g}q4 6 3.4 8a3.5 3.5 0 0 1 -6.8 0q-0.6 -2 3.4 -8Z", lit(SKY),
                stroke=SKY.outline, stroke_width=1)


def animal(name, size=100, mood="calm", wave=0, look=(0, 0), tears=None, hide=()):
    """One of `ANIMALS` in one of `MOODS`, in a square box.

    `wave` lifts wings or arms by that many degrees (up to about 70, when they leave the box a little), `look`
    turns the eyes (-1 to 1 each way) and `tears` is how far they have rolled (0 to 1). `hide` lists
    parts of the drawing to leave out.
    """
    _, hue, (left, right, level), (*cheeks, cheek_level) = ANIMALS[name]
    left_eye, right_eye, mouth = MOODS[mood]
    body = sketch(name, show=mouth, hide=hide, hue=hue, skin=ball(hue), limb=lit(hue),
                  volume=volume(hue.shade), wave=wave, swish=wave * 0.3, paddle=-wave,
                  snout=linear(hue.light, mix(hue.light, hue.base, 0.75)))
    blush = "#ffb0a0" if name == "bird" else "#ff5f8a"
    glow = radial((0.3, blush, 0.75), (1, blush, 0))
    body = body.draw(*(ellipse(x, cheek_level, 8, 5.6, glow) for x in cheeks if x))
    for x, style, side in ((left, left_eye, 1), (right, right_eye, -1)):
        body = body.draw(group(_eye(style, hue, side, look), transform=f"translate({x} {level})"))
        if tears is not None:
            body = body.draw(_tear(x - side * (6 + 3 * tears), level + 10 + 16 * tears))
    return body.fit(size)


def emotion_frames(name, size):
    """The four emotions of six frames. They are played over the still picture, so the outline never moves."""
    def frames(*moods):
        return [animal(name, size, mood) for mood in moods]

    _, right, level = ANIMALS[name].eyes
    winks = zip(frames("calm", "happy", "wink", "wink", "wink", "happy"), (0, 0, 0.2, 0.34, 0.24, 0))
    sorrows = ("sad", "sad", "sad", "sad", "sob", "sob")
    return {
        "Angry": frames("angry", "angry", "shout", "shout", "shout", "angry"),
        "Smile": frames("happy", "happy", "laugh", "laugh", "laugh", "content"),
        "Sorrow": [animal(name, size, mood, look=(0, 0.6), tears=step / 5)
                   for step, mood in enumerate(sorrows)],
        "Wink": [face.place(sparkle(size * glint), size * (right + 12) / 100, size * (level - 10) / 100)
                 if glint else face for face, glint in winks],
    }
