"""Turns pictures into pixels and pixels into PNG files, remembering both by content."""

import hashlib
import io
import math
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

from .errors import BakeError

CACHE = Path(__file__).resolve().parents[2] / ".cache" / "raster"

# Up to this many pixels a picture is drawn at twice its size and reduced, for cleaner edges.
SUPERSAMPLED_AREA = 200_000


def _cached(key, make):
    file = CACHE / hashlib.sha256(key).hexdigest()
    if not file.exists():
        data = make()
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=CACHE, delete=False) as partial:
            partial.write(data)
        os.replace(partial.name, file)
    return file.read_bytes()


def rasterise(name, picture, zoom=1):
    """The picture as an RGBA image; `name` is only for the error message."""
    width, height = (max(1, math.ceil(side * zoom - 1e-6)) for side in (picture.width, picture.height))
    samples = 2 if width * height <= SUPERSAMPLED_AREA else 1
    document = picture.svg(width * samples, height * samples, zoom * samples).encode()

    def draw():
        result = subprocess.run(["rsvg-convert"], input=document, capture_output=True, check=False)
        if result.returncode != 0:
            raise BakeError(f"{name}: {result.stderr.decode().strip()}")
        return result.stdout

    image = Image.open(io.BytesIO(_cached(document, draw))).convert("RGBA")
    return image.reduce(samples)


def rasterise_all(pictures, zoom=1):
    """Maps {name: picture} to {name: image}, on all cores."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return dict(zip(pictures, pool.map(lambda item: rasterise(*item, zoom), pictures.items())))


def is_opaque(image):
    return image.getchannel("A").getextrema()[0] == 255


def encode(image):
    """The PNG file of an RGBA image, without the alpha channel when nothing shows through."""

    def compress():
        file = io.BytesIO()
        (image.convert("RGB") if is_opaque(image) else image).save(file, "PNG", compress_level=8)
        return file.getvalue()

    return _cached(repr(image.size).encode() + image.tobytes(), compress)
