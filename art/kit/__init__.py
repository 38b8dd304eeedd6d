"""The shared art kit: all that a recipe needs, from one import. See art/README.md."""

from .icons import ICONS, icon
from .paint import ball, blur, define, linear, lit, radial
from .palette import (BLUE, CREAM, GOLD, GREEN, INK, LIME, NAVY, ORANGE, PINK, PURPLE, RED, SHADOW, SKY, SLATE, SNOW,
                      STEEL, TEAL, WHITE, WOOD, YELLOW, Hue, channels, hue_of, mix)
from .picture import Animation, Picture, column, drawing, load, row
from .props import badge, cloud, coin, gem, halo, hand, padlock, rays, sparkle, star
from .shapes import circle, ellipse, group, line, path, polar, polygon_data, rect, star_data
from .text import body_text, glyphs, label, lettering
from .widgets import bar, button, panel, plate, ribbon, round_button, well
