"""The moulded look of all that is seen from above: flat shapes get a bevel, an outline and a shadow."""

from pathlib import Path

from kit import BLUE, GOLD, RED, SHADOW, STEEL, WHITE, define, group, linear, load

_HERE = Path(__file__).parent
_RIM_TONE = "0.3 0 0 0 0.02  0 0.24 0 0 0.02  0 0 0.3 0 0.09"


def _edge_light(name, under, reach, colour, opacity):
    return (f'<feOffset in="soft" dx="{reach:g}" dy="{reach * 0.9:g}" result="shifted"/>'
            f'<feFlood flood-color="{colour}" flood-opacity="{opacity:g}"/>'
            '<feComposite in2="shifted" operator="out"/>'
            f'<feComposite in2="{under}" operator="atop" result="{name}"/>')


def moulded(depth, rim=1.0, lift=1.5):
    """A filter: a bevel `depth` wide, an outline in the shape's own hue, a shadow from `lift` above."""
    return define(
        "filter", 'x="-45%" y="-45%" width="190%" height="190%" color-interpolation-filters="sRGB"',
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{depth * 0.4:g}" result="soft"/>'
        + _edge_light("shaded", "SourceGraphic", -depth, "#2a1560", 0.4)
        + _edge_light("lit", "shaded", depth * 0.6, "#fffbe6", 0.55)
        + f'<feGaussianBlur in="SourceGraphic" stdDeviation="{rim:g}"/>'
        f'<feColorMatrix values="{_RIM_TONE}  0 0 0 16 -0.6" result="rim"/>'
        f'<feDropShadow dx="{lift * 0.6:g}" dy="{lift:g}" stdDeviation="{lift * 0.45:g}" '
        f'flood-color="{SHADOW}" flood-opacity="{0.35 if lift else 0}"/>'
        '<feMerge><feMergeNode/><feMergeNode in="lit"/></feMerge>')


BODY = moulded(4.5, 1.15, 2)
PART = moulded(2, 0.7, 1.5)
TRIM = moulded(1, 0.5, 0.8)


def solid(*markup, finish=PART):
    return group(*markup, filter=finish)


def tube(hue):
    """A paint for something round that lies up and down the picture."""
    return linear(hue.base, (0.28, hue.light), (0.6, hue.base), hue.shade, end=(1, 0))


def sketch(file, **options):
    """Loads a drawing of this group, which may use the finishes and materials below by name."""
    glass = linear(WHITE, (0.35, "#9fecff"), BLUE.base, start=(0.1, 0), end=(0.7, 1))
    return load(_HERE / f"{file}.svg", body=BODY, part=PART, trim=TRIM, glass=glass, chrome=tube(STEEL),
                brass=tube(GOLD), lacquer=tube(RED), **options)
