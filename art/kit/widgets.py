"""Buttons and the surfaces that they sit on. Each fits its size, shadow included."""

from . import icons
from .paint import ball, blur, linear
from .palette import CREAM, GREEN, NAVY, RED, SHADOW, WHITE, WOOD, mix
from .picture import drawing, row
from .shapes import circle, ellipse, group, line, path, rect
from .text import label, lettering


def _inset(box, by):
    x, y, width, height = box
    return x + by, y + by, width - 2 * by, height - 2 * by


def _slab(width, height, hue, radius, lip, edge, sunk=0):
    """A raised block with its shadow, outline and lip; also the box and corner radius of its face."""
    margin = edge * 0.8
    outer = (margin, margin / 2 + sunk, width - 2 * margin, height - 2.5 * margin - sunk)
    x, y, inner_width, inner_height = side = _inset(outer, edge)
    face = (x, y, inner_width, inner_height - lip + sunk)
    radius = min(radius, outer[2] / 2, outer[3] / 2) - edge
    picture = drawing(
        width, height,
        rect(outer[0], outer[1] + margin, *outer[2:], SHADOW, radius + edge, opacity=0.35, filter=blur(margin / 2.4)),
        rect(*outer, hue.outline, radius + edge),
        rect(*side, linear(hue.shade, (0.8, hue.shade), mix(hue.shade, hue.outline, 0.3)), radius),
        rect(*face, linear(mix(hue.light, WHITE, 0.6), hue.light, mix(hue.base, hue.light, 0.55)), radius),
        rect(*_inset(face, edge * 0.55),
             linear(mix(hue.light, hue.base, 0.2), (0.55, hue.base), mix(hue.base, hue.shade, 0.2)),
             radius - edge * 0.55))
    return picture, face, radius


def _gloss(face, radius):
    x, y, width, height = face
    unit = min(width, height)
    gap = unit * 0.075
    sheen = linear((WHITE, 0.55), (WHITE, 0.08))
    if radius > width * 0.45:
        band = ellipse(x + width / 2, y + height * 0.29, width * 0.37, height * 0.23, sheen)
    else:
        band = rect(x + gap + radius * 0.2, y + gap, width - 2 * gap - radius * 0.4, unit * 0.42, sheen, radius - gap)
    corner = unit * 0.12 + radius * 0.24
    return band + ellipse(x + corner, y + corner * 0.9, unit * 0.085, unit * 0.042, WHITE, -42, opacity=0.92)


def button(width, height, hue=GREEN, icon=None, text=None, radius=None, pressed=False, disabled=False):
    """A glossy pill, or a rounded block when given a `radius`. `icon` is an icon's name or a picture."""
    unit = min(width, height)
    lip = min(unit * 0.085, 9)
    picture, face, radius = _slab(width, height, hue, unit if radius is None else radius, lip,
                                  min(1.1 + unit * 0.022, 3.6), lip * 0.7 if pressed else 0)
    picture = picture.draw(_gloss(face, radius))

    room = min(face[2:])
    parts = [icons.icon(icon, room * 0.7, on=hue) if isinstance(icon, str) else icon] if icon else []
    if text:
        parts.append(label(text, room * 0.47, hue))
    if parts:
        content = row(*parts, gap=room * 0.06)
        if text:
            content = content.scale(min(1, (face[2] - radius * 0.6 - room * 0.12) / content.width))
        picture = picture.place(content, y=face[1] + face[3] / 2 + lip * 0.1)
    if pressed:
        picture = picture.tint(hue.outline, 0.16)
    return picture.greyed() if disabled else picture


def round_button(size, hue=GREEN, icon=None, **options):
    return button(size, size, hue, icon, **options)


def well(width, height, hue=CREAM, radius=16):
    """A hollow in a surface of `hue`, for a number, an item or a list."""
    floor = drawing(width, height, rect(0, 0, width, height, mix(hue.base, hue.shade, 0.7)),
                    rect(-3, -1, width + 7, height + 8, radius=radius + 3, stroke=hue.outline, stroke_width=8,
                         opacity=0.4, filter=blur(2)))
    return drawing(width, height, rect(0, 2, width, height - 2, hue.light, radius),
                   floor.clip(rect(0, 0, width, height - 2, WHITE, radius)).body)


def panel(width, height, hue=WOOD, inside=CREAM, radius=36, border=16, studs=True):
    """A dialog's frame around a sunken page. Content keeps `border` + 16 from the edges."""
    picture, face, radius = _slab(width, height, hue, radius, border * 0.42, 3.2)
    x, y, page_width, page_height = page = _inset(face, border)
    corner = max(6, radius - border * 0.65)
    inner_shadow = drawing(width, height, rect(x - 2, y + 1, page_width + 6, page_height + 6, radius=corner,
                                               stroke=inside.outline, stroke_width=8, opacity=0.35, filter=blur(3)))
    picture = picture.draw(
        rect(x - 2, y, page_width + 4, page_height + 4.5, hue.light, corner + 2, opacity=0.8),
        rect(*_inset(page, -2.2), mix(hue.shade, hue.outline, 0.6), corner + 2.2),
        rect(*page, linear(mix(inside.light, inside.base, 0.3), inside.base, mix(inside.base, inside.shade, 0.45)),
             corner),
        inner_shadow.clip(rect(*page, WHITE, corner)).body,
        line(f"M{face[0] + radius * 1.3:g} {face[1] + border * 0.4:g}h{page_width * 0.2:g}m12 0h7", WHITE,
             border * 0.2, opacity=0.7))
    if studs:
        offset = (radius * 0.293 + border + corner * 0.293) / 2 - 0.6
        for stud_x in (face[0] + offset, face[0] + face[2] - offset):
            for stud_y in (face[1] + offset, face[1] + face[3] - offset):
                picture = picture.draw(circle(stud_x, stud_y, border * 0.27, ball(CREAM), stroke=hue.outline,
                                              stroke_width=1.4))
    return picture


def plate(width, height, hue=NAVY, radius=None, opacity=0.85):
    """A dark capsule behind a counter, readable on any background."""
    radius = height / 2 if radius is None else radius
    box = (0, 0, width, height)
    return drawing(width, height, rect(*_inset(box, 1), linear(hue.outline, hue.shade), radius, opacity=opacity),
                   rect(*_inset(box, 2), radius=radius - 2, stroke=hue.outline, stroke_width=4),
                   rect(*_inset(box, 2.4), radius=radius - 2.4, stroke=linear(mix(hue.light, WHITE), hue.light),
                        stroke_width=2))


def bar(width, height, hue=GREEN):
    """The filling of a progress bar; lay it on a `plate` or a `well`."""
    return drawing(width, height,
                   rect(0.75, 0.75, width - 1.5, height - 1.5, linear(hue.light, hue.base, hue.shade), height,
                        stroke=hue.outline, stroke_width=1.5),
                   rect(height * 0.35, height * 0.17, width - height * 0.7, height * 0.24, WHITE, height, opacity=0.55))


def ribbon(width, height, text=None, hue=RED, text_hue=None):
    """An arched banner with folded tails, for a title."""
    span = width * 100 / height  # It is drawn 100 high and then scaled.
    left, right, middle = 42, span - 42, span / 2
    edge = {"stroke": hue.outline, "stroke_width": 3.4}

    def arch(y):
        return f"M{left + 9} {y}Q{middle:g} {y - 15} {right - 9:g} {y}"

    tail = (path("M72 26Q36 28 5 37L21 61L8 91Q40 83 72 82Z", linear(hue.base, hue.shade, hue.shade), **edge)
            + path(f"M{left} 72L72 82V62Z", mix(hue.shade, hue.outline, 0.65), **edge))
    band = f"M{left} 13Q{middle:g} -4 {right:g} 13V73Q{middle:g} 57 {left} 73Z"
    picture = drawing(
        span, 100, tail, group(tail, transform=f"matrix(-1 0 0 1 {span:g} 0)"),
        path(band, linear(hue.light, (0.4, hue.base), mix(hue.base, hue.shade, 0.7)), **edge),
        line(arch(18.5), WHITE, 2.6, opacity=0.55), line(arch(65), hue.light, 2, opacity=0.6))
    if text:
        room = right - left - 26
        words = lettering(text, 39, text_hue, room, hue.outline) if text_hue else label(text, 39, hue, room)
        picture = picture.place(words, y=37)
    return picture.shadow(0, 3, 1.6).scale(height / 100).canvas(width, height)
