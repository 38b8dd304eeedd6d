"""Run with Debian's interpreter: /usr/bin/python3 -m unittest discover -s tests/tools"""

import io
import plistlib
import random
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "art")]

from baker import raster
from baker.errors import BakeError
from baker.output import Output
from kit import button, drawing, linear, load, rect, row, star


def block(width, height, colour="#f00"):
    return drawing(width, height, rect(0, 0, width, height, colour))


def decode(data):
    return Image.open(io.BytesIO(data))


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.object(raster, "CACHE", self.scratch / "cache"))

    def test_every_frame_comes_back_from_its_sheet(self):
        sizes = random.Random(1)
        pictures = {f"{n}.png": block(sizes.randint(1, 300), sizes.randint(1, 300), linear(f"#{n:03}", "#fff"))
                    for n in range(30)}
        pictures |= {"50% (1) <&>.png": drawing(40, 30, rect(5, 7, 10, 12, "#0f0")),
                     "twin": drawing(20, 20, rect(1, 2, 10, 12, "#0f0")),
                     "blank": drawing(48, 24),
                     "wide": block(2044, 1100), "tall": block(1100, 2044, "#00f")}
        out = Output()
        out.sheet("game/game.plist", pictures)

        listing = plistlib.loads(out.files["game/game.plist"])
        pages = [decode(out.files["game/" + name]).convert("RGBA") for name in listing["pages"]]
        frames = {name: list(map(int, entry.split())) for name, entry in listing["frames"].items()}
        self.assertEqual([max(page.size) <= 2048 for page in pages], [True] * 3, "each giant has a page to itself")
        for name, picture in pictures.items():
            with self.subTest(name):
                page, x, y, width, height, left, top, full_width, full_height, opaque = frames[name]
                restored = Image.new("RGBA", (full_width, full_height))
                restored.paste(pages[page].crop((x, y, x + width, y + height)), (left, top))
                self.assertTrue(restored.tobytes() == raster.rasterise(name, picture).tobytes())
                self.assertEqual(opaque, raster.is_opaque(restored))
                if width:
                    self.assertEqual(pages[page].getpixel((x - 1, y - 1)), pages[page].getpixel((x, y)))
        self.assertEqual(frames["50% (1) <&>.png"][3:], [10, 12, 5, 7, 40, 30, 0])
        self.assertEqual(frames["twin"][:5], frames["50% (1) <&>.png"][:5])
        self.assertEqual(frames["blank"][3:5], [0, 0])

    def test_bytes_depend_on_neither_order_nor_cache(self):
        frames = [("a", button(120, 50, icon="play", text="GO")), ("b", star(40)), ("c", star(40).greyed())]
        first, second = Output(), Output()
        first.sheet("s.plist", frames)
        with mock.patch.object(raster, "CACHE", self.scratch / "another"):
            second.sheet("s.plist", reversed(frames))
        self.assertEqual(first.files, second.files)

    def test_shared_pages_keep_each_list_to_its_own_frames(self):
        out = Output()
        out.shared_sheet({"a/board.plist": [{"shell": block(30, 30)}], "a/buffs.plist": [{"web": block(20, 40, "#00f")}]})
        board, buffs = (plistlib.loads(out.files[path]) for path in ("a/board.plist", "a/buffs.plist"))
        self.assertEqual(board["pages"], ["board.sheet0.png"])
        self.assertEqual(buffs["pages"], board["pages"])
        self.assertEqual([list(board["frames"]), list(buffs["frames"])], [["shell"], ["web"]])
        self.assertEqual(sorted(out.files), ["a/board.plist", "a/board.sheet0.png", "a/buffs.plist"])

    def test_only_opaque_files_lose_their_alpha(self):
        out = Output()
        out.picture("solid.png", block(8, 8))
        out.picture("faint.png", block(8, 8).fade(0.9))
        self.assertEqual([decode(data).mode for data in out.files.values()], ["RGB", "RGBA"])

    def test_faulty_recipes_are_refused(self):
        faults = {
            "differs in case": lambda out: (out.write("Good.png", b""), out.write("good.png", b"")),
            "frame twice": lambda out: out.sheet("s.plist", {"a": block(1, 1)}, {"a": block(2, 2)}),
            "too large": lambda out: out.sheet("s.plist", {"a": block(2048, 2)}),
            "frame in two lists": lambda out: out.shared_sheet({"s.plist": [{"a": block(1, 1)}],
                                                                "t.plist": [{"a": block(1, 1)}]}),
            "lists apart": lambda out: out.shared_sheet({"s/s.plist": [{"a": block(1, 1)}],
                                                         "t/t.plist": [{"b": block(1, 1)}]}),
            "outside": lambda out: out.write("../a", b""),
            "broken markup": lambda out: out.picture("a.png", drawing(1, 1, "<g>")),
        }
        for name, recipe in faults.items():
            with self.subTest(name), self.assertRaises(BakeError):
                recipe(Output())

    def test_poses_of_one_file_keep_their_own_ids_and_parts(self):
        file = self.scratch / "swatch.svg"
        file.write_text("""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">
            <linearGradient id="skin"><stop stop-color="{{colour|red}}"/></linearGradient>
            <rect id="body" width="4" height="4" fill="url(#skin)"/>
            <rect id="coat" width="4" height="4" fill="lime"/></svg>""")
        poses = row(load(file, hide="coat"), load(file, only="body", colour="blue"), load(file))
        image = raster.rasterise("poses", poses)
        self.assertEqual([image.getpixel((x, 2))[:3] for x in (2, 6, 10)], [(255, 0, 0), (0, 0, 255), (0, 255, 0)])
