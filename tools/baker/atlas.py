"""Trims images and packs them onto pages."""

from typing import NamedTuple

import numpy
from PIL import Image

from .errors import BakeError
from .raster import is_opaque

PAGE_SIDE = 2048
PAGE_PIXELS = 1_200_000  # The game sends a page to the GPU within one frame; a larger one would stall it.
BORDER = 2  # Pixels of repeated edge around a frame, so that filtering never reads a neighbour.


class Frame(NamedTuple):
    """Where an image went; the fields are in the order of a frame list's entry."""

    page: int
    x: int
    y: int
    width: int
    height: int
    left: int
    top: int
    full_width: int
    full_height: int
    opaque: int


def _contains(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]


def _carve(free, used):
    """The largest free boxes that remain once `used` is taken out of `free`."""
    kept, pieces = [], set()
    for box in free:
        left, top, right, bottom = box
        if used[0] >= right or used[2] <= left or used[1] >= bottom or used[3] <= top:
            kept.append(box)
        else:
            pieces |= {(left, top, used[0], bottom), (used[2], top, right, bottom),
                       (left, top, right, used[1]), (left, used[3], right, bottom)}
    pieces = [box for box in pieces if box[0] < box[2] and box[1] < box[3]]
    everything = kept + pieces
    return kept + [box for box in pieces
                   if not any(other is not box and _contains(other, box) for other in everything)]


def _fill(sizes, page_width):
    """Puts each size as high up as it goes; returns the boxes of those that fit."""
    free, boxes = [(0, 0, page_width, min(PAGE_SIDE, PAGE_PIXELS // page_width))], {}
    for key, (width, height) in sizes.items():
        corners = [(top, left) for left, top, right, bottom in free
                   if right - left >= width and bottom - top >= height]
        if corners:
            y, x = min(corners)
            boxes[key] = (x, y, x + width, y + height)
            free = _carve(free, boxes[key])
    return boxes


def _extent(boxes):
    return max(box[2] for box in boxes.values()), max(box[3] for box in boxes.values())


def _best_page(sizes):
    """The page that holds the most, and the smallest of those."""
    def merit(boxes):
        return sum(numpy.prod(sizes[key]) for key in boxes), -numpy.prod(_extent(boxes))

    layouts = (_fill(sizes, page_width) for page_width in range(PAGE_SIDE, 0, -128))
    first = next(iter(sizes.items()))
    # A picture that no page of the usual size holds gets one to itself.
    return max(filter(None, layouts), key=merit, default={first[0]: (0, 0, *first[1])})


def _extruded(image):
    return Image.fromarray(numpy.pad(numpy.asarray(image), ((BORDER, BORDER), (BORDER, BORDER), (0, 0)), "edge"))


def pack(images):
    """Maps {name: image} to (pages, {name: Frame}). Equal images share their pixels."""
    trims, tiles = {}, {}
    for name, image in sorted(images.items()):
        box = image.getchannel("A").getbbox()
        if box:
            tile = image.crop(box)
            if max(tile.size) + 2 * BORDER > PAGE_SIDE:
                raise BakeError(f"{name}: {tile.width} x {tile.height} is too large for a sheet")
            key = (tile.height, tile.width, tile.tobytes())
            tiles[key] = tile
            trims[name] = (key, box[:2])

    waiting = {key: (key[1] + 2 * BORDER, key[0] + 2 * BORDER) for key in sorted(tiles, reverse=True)}
    pages, places = [], {}
    while waiting:
        boxes = _best_page(waiting)
        page = Image.new("RGBA", _extent(boxes))
        for key, (x, y, _, _) in boxes.items():
            page.paste(_extruded(tiles[key]), (x, y))
            places[key] = (len(pages), x + BORDER, y + BORDER, *tiles[key].size)
            del waiting[key]
        pages.append(page)

    def frame(name, image):
        if name not in trims:
            return Frame(0, 0, 0, 0, 0, 0, 0, *image.size, 0)
        key, corner = trims[name]
        return Frame(*places[key], *corner, *image.size, int(is_opaque(image)))

    return pages or [Image.new("RGBA", (1, 1))], {name: frame(name, image) for name, image in images.items()}
