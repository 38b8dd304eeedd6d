"""Gradients and filters. Each call returns a "url(#…)" that works in any picture."""

import hashlib
import re

_definitions = {}


def digest(text):
    return hashlib.sha1(text.encode()).hexdigest()[:12]


def define(tag, attributes, content):
    """Names a definition after its content, so that two different ones never share an id."""
    name = "kit" + digest(tag + attributes + content)
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def definitions_for(body):
    """The markup of all that `body` refers to, directly or through another definition."""
    found, unread = {}, [body]
    while unread:
        for name in re.findall(r"#(kit[0-9a-f]{12})", unread.pop()):
            if name not in found:
                found[name] = _definitions[name]
                unread.append(found[name])
    return "".join(found.values())


def _stops(stops):
    markup = ""
    for index, stop in enumerate(stops):
        stop = (stop,) if isinstance(stop, str) else tuple(stop)
        if isinstance(stop[0], str):
            stop = (index / max(1, len(stops) - 1), *stop)
        offset, colour, opacity = (*stop, 1)[:3]
        markup += f'<stop offset="{offset:g}" stop-color="{colour}" stop-opacity="{opacity:g}"/>'
    return markup


def _units(absolute):
    return ' gradientUnits="userSpaceOnUse"' if absolute else ""


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, top to bottom unless told otherwise.

    A stop is a colour, (colour, opacity), (offset, colour) or (offset, colour, opacity).
    Points are fractions of the shape's box, or pixels when `absolute`.
    """
    line = f'x1="{start[0]:g}" y1="{start[1]:g}" x2="{end[0]:g}" y2="{end[1]:g}"'
    return define("linearGradient", line + _units(absolute), _stops(stops))


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    """A gradient from `centre` outwards, with stops as for `linear`."""
    circle = f'cx="{centre[0]:g}" cy="{centre[1]:g}" r="{radius:g}"'
    return define("radialGradient", circle + _units(absolute), _stops(stops))


def lit(hue):
    """A flat face in the light from the upper left."""
    return linear(hue.light, (0.5, hue.base), hue.shade, start=(0.3, 0), end=(0.7, 1))


def ball(hue):
    """A round body in the light from the upper left."""
    return radial(hue.light, (0.5, hue.base), hue.shade, centre=(0.35, 0.28), radius=0.8)


def blur(radius):
    """For the `filter` attribute of a shape at least twice the radius across."""
    return define("filter", 'x="-150%" y="-150%" width="400%" height="400%" color-interpolation-filters="sRGB"',
                  f'<feGaussianBlur stdDeviation="{radius:g}"/>')
