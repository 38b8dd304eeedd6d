"""The `out` that a recipe is given."""

import plistlib
from collections.abc import Mapping
from pathlib import PurePosixPath
from xml.etree import ElementTree

from .atlas import pack
from .errors import BakeError
from .raster import encode, rasterise, rasterise_all


class Output:
    """Collects baked files in `files`, by their path inside the package."""

    def __init__(self):
        self.files = {}
        self._folded_paths = {}

    def write(self, path, data):
        """Any file, as bytes."""
        path = PurePosixPath(path)
        if path.is_absolute() or ".." in path.parts:
            raise BakeError(f"{path} lies outside the package")
        folded = str(path).casefold()
        if folded in self._folded_paths:
            raise BakeError(f"{path} clashes with {self._folded_paths[folded]}")
        self._folded_paths[folded] = path
        self.files[str(path)] = data

    def plist(self, path, value):
        """An XML property list, such as a particle file."""
        self.write(path, plistlib.dumps(value))

    def picture(self, path, picture):
        """A PNG file of its own, untrimmed."""
        self.write(path, encode(rasterise(path, picture)))

    def sheet(self, path, *frame_sets):
        """A frame list and its pages. Each set is a {name: picture} or a run of such pairs."""
        self.shared_sheet({path: frame_sets})

    def shared_sheet(self, lists):
        """Frame lists of one folder whose frames share pages, so that they can go out in one draw call.
        `lists` maps each list's path to its frame sets; the pages are named after the first list."""
        paths = [PurePosixPath(path) for path in lists]
        if len({path.parent for path in paths}) > 1:
            raise BakeError(f"{', '.join(map(str, paths))} lie in different folders")
        own = {path: merge_frames(path, frame_sets) for path, frame_sets in zip(paths, lists.values())}
        pages, frames = pack(rasterise_all(merge_frames(paths[0], own.values())))
        names = [f"{paths[0].stem}.sheet{number}.png" for number in range(len(pages))]
        for name, page in zip(names, pages):
            self.write(paths[0].with_name(name), encode(page))
        for path, pictures in own.items():
            self.plist(path, {"pages": names, "frames": {name: " ".join(map(str, frames[name])) for name in pictures}})

    def font(self, path, glyphs, spacing=0, line_height=None):
        """A bitmap font of {character: picture}. A glyph advances by its width plus `spacing`."""
        path = PurePosixPath(path)
        pages, frames = pack(rasterise_all(glyphs))
        if len(pages) > 1:
            raise BakeError(f"{path}: the glyphs do not fit on one page")
        page_name = f"{path.stem}.font.png"
        line_height = line_height or max(frame.full_height for frame in frames.values())
        lines = [f"common lineHeight={line_height}", f'page file="{page_name}"']
        for character, frame in sorted(frames.items()):
            lines.append(f"char id={ord(character)} x={frame.x} y={frame.y} width={frame.width} "
                         f"height={frame.height} xoffset={frame.left + round(spacing) // 2} "
                         f"yoffset={frame.top + (line_height - frame.full_height) // 2} "
                         f"xadvance={frame.full_width + round(spacing)}")
        self.write(path.with_name(page_name), encode(pages[0]))
        self.write(path, "".join(line + "\n" for line in lines).encode())

    def animations(self, path, sheets, animations):
        """An animation pack, whose frames come from the frame lists named in `sheets`."""
        root = ElementTree.Element("animations")
        for sheet in sheets:
            ElementTree.SubElement(root, "plist").text = sheet
        for animation in animations:
            element = ElementTree.SubElement(root, "animation")
            fields = [("name", animation.name), ("delay", f"{animation.delay:g}"),
                      ("flipX", str(animation.flip_x).lower()), ("flipY", str(animation.flip_y).lower())]
            for tag, text in fields + [("spriteFrame", frame) for frame in animation.frames]:
                ElementTree.SubElement(element, tag).text = text
        ElementTree.indent(root)
        self.write(path, ElementTree.tostring(root, "utf-8", xml_declaration=True) + b"\n")


def merge_frames(path, frame_sets):
    merged = {}
    for frames in frame_sets:
        for name, picture in frames.items() if isinstance(frames, Mapping) else frames:
            if name in merged:
                raise BakeError(f"{path} has two frames named {name}")
            merged[name] = picture
    return merged
