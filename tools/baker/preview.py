"""Contact sheets, for looking at a group's pictures without running the game."""

from fnmatch import fnmatchcase

from PIL import Image, ImageDraw, ImageFont

from .errors import BakeError
from .output import Output, merge_frames
from .raster import rasterise_all

WIDTH = 1180
GAP = 10
LABEL_HEIGHT = 28
BACKGROUND = "#4c586a"


class Preview(Output):
    """Stands in for the output and keeps the pictures that match one of `patterns`."""

    def __init__(self, patterns):
        super().__init__()
        self._patterns = patterns
        self._pictures = {}

    def _keep(self, path, name, picture):
        if any(fnmatchcase(text, pattern) for text in (name, str(path)) for pattern in self._patterns):
            self._pictures[path, name] = picture

    def picture(self, path, picture):
        self._keep(path, str(path).rpartition("/")[2], picture)

    def sheet(self, path, *frame_sets):
        for name, picture in merge_frames(path, frame_sets).items():
            self._keep(path, name, picture)

    def shared_sheet(self, lists):
        for path, frame_sets in lists.items():
            self.sheet(path, *frame_sets)

    def font(self, path, glyphs, spacing=0, line_height=None):
        self.sheet(path, glyphs)

    def contact_sheet(self, zoom, backdrop):
        """The kept pictures in rows, each on a box of its own size above its name."""
        if not self._pictures:
            raise BakeError("no picture matches")
        font = ImageFont.load_default()
        cells, x, y, bottom, right = [], GAP, GAP, 0, 0
        for key, image in rasterise_all(self._pictures, zoom).items():
            picture = self._pictures[key]
            name = key[1].encode("ascii", "replace").decode()
            size = f"{picture.width:.0f}x{picture.height:.0f}"
            width = max(image.width, *(int(font.getlength(line)) for line in (name, size)))
            if x > GAP and x + width > WIDTH:
                x, y = GAP, bottom
            cells.append((x, y, image, f"{name}\n{size}"))
            x += width + GAP
            right, bottom = max(right, x), max(bottom, y + image.height + LABEL_HEIGHT + GAP)

        sheet = Image.new("RGB", (right, bottom), BACKGROUND)
        draw = ImageDraw.Draw(sheet)
        for x, y, image, label in cells:
            draw.rectangle((x, y, x + image.width - 1, y + image.height - 1), backdrop)
            sheet.paste(image, (x, y), image)
            draw.multiline_text((x, y + image.height + 2), label, "white", font, spacing=1)
        return sheet
