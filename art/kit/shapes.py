"""SVG markup for plain shapes. Keywords become attributes: `stroke_width=3` is stroke-width="3"."""

import math


def _attributes(values):
    return " ".join(f'{name.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                    for name, value in values.items() if value is not None)


def _shape(tag, **values):
    if values.get("stroke"):
        values = {"stroke_linejoin": "round", "stroke_linecap": "round", **values}
    return f"<{tag} {_attributes(values)}/>"


def rect(x, y, width, height, fill="none", radius=0, **style):
    radius = max(0, min(radius, width / 2, height / 2))
    return _shape("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill="none", **style):
    return _shape("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill="none", turn=0, **style):
    """`turn` is in degrees, clockwise about the centre."""
    if turn:
        style["transform"] = f"rotate({turn:g} {x:g} {y:g})"
    return _shape("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(data, fill="none", **style):
    return _shape("path", d=data, fill=fill, **style)


def line(data, colour, width, **style):
    """Path data drawn with a round pen."""
    return path(data, stroke=colour, stroke_width=width, **style)


def group(*parts, **style):
    return f"<g {_attributes(style)}>{''.join(parts)}</g>"


def polar(x, y, radius, degrees):
    """The point `radius` from (x, y), clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polygon_data(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def star_data(x, y, outer, inner, points=5):
    return polygon_data(polar(x, y, inner if corner % 2 else outer, corner * 180 / points)
                        for corner in range(2 * points))
