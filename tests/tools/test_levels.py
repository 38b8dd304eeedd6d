import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "art")]

from baker.errors import BakeError
from baker.output import Output
from levels import recipe


class LevelsTest(unittest.TestCase):
    def test_the_package_holds_what_the_grids_say(self):
        out = Output()
        recipe.bake(out)
        stale = [path for path, data in out.files.items() if (ROOT / "Resources" / path).read_bytes() != data]
        self.assertEqual(stale, [], "run tools/bake levels")

    def test_unsound_grids_are_refused(self):
        for grid, complaint in [
            ("R *\n R", "top row"),
            (". .\n R", "top row"),
            ("R . .\n . R", "cell 2 of line 2 hangs from nothing"),
            (" . R\nR . .", "cell 1 of line 2 hangs from nothing"),
            ("R R\nR R", "indented"),
            ("R R\n Q", "no row"),
            ("R R R R R R R R R\n R", "no row"),
            ("R\n R\n" * 28, "too tall"),
        ]:
            with self.subTest(grid), self.assertRaisesRegex(BakeError, complaint):
                recipe.read_level("Name\n" + grid)

    def test_other_animals_do_not_make_another_level(self):
        first, recoloured, other = map(recipe.read_level, ["A\nR B\n R", "B\nG Y\n G", "C\nR B\n B"])
        recipe.check_all_differ([first, other])
        with self.assertRaisesRegex(BakeError, "B repeats A"):
            recipe.check_all_differ([first, other, recoloured])
