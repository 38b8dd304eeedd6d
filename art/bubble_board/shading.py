"""What the board's hand-drawn pictures share: their folder and the light that rounds them."""

from pathlib import Path

from kit import SHADOW, WHITE, define, load


def sketch(name, **options):
    """One of this group's SVG files, with the options of `load`."""
    return load(Path(__file__).parent / "svg" / f"{name}.svg", **options)


def volume(shade=SHADOW, depth=5):
    """A filter that rounds a flat shape: a core shadow at the lower right, and a rim of light beyond it."""
    def crescent(name, reach, softness, colour, opacity):
        return (f'<feGaussianBlur in="SourceAlpha" stdDeviation="{softness:g}"/>'
                f'<feOffset dx="{-0.6 * reach:g}" dy="{-reach:g}" result="lit"/>'
                f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
                f'<feComposite in2="lit" operator="out" result="{name}"/>')

    return define("filter", 'color-interpolation-filters="sRGB"',
                  crescent("core", depth, depth * 0.4, shade, 0.42)
                  + crescent("rim", depth * 0.3, depth * 0.08, WHITE, 0.42)
                  + '<feMerge><feMergeNode in="core"/><feMergeNode in="rim"/></feMerge>'
                  '<feComposite in2="SourceGraphic" operator="atop"/>')
