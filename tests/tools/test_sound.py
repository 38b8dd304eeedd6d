"""Scores become seamless loops, and faulty ones are refused."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from baker import sound
from baker.errors import BakeError

HEADER = "X:1\nT:Trial\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"
FADERS = {"melody": sound.Fader(0, reverb=0.3), "drums": sound.Fader(0)}


def render(voices, peak=-6):
    return sound.render_loop(HEADER + voices, FADERS, rms=-24, peak=peak)


class SoundTest(unittest.TestCase):
    def test_a_loop_lasts_its_bars_and_its_last_note_rings_into_its_start(self):
        loop = render("V:drums\n|: z4 :| z3 b |]\n")
        self.assertEqual(loop.shape, (6 * sound.RATE, 2))
        self.assertGreater(np.abs(loop[:1000]).max(), 0.01)

    def test_peaks_stay_under_the_ceiling(self):
        loop = render("V:drums\nc z3 | z4 |]\n", peak=-20)
        self.assertAlmostEqual(np.abs(loop).max(), 0.1, places=3)

    def test_faulty_scores_are_refused(self):
        cases = {
            "V:melody\nCDEF | CDE | CDEF |]\n": "Trial, melody",
            "V:melody\n|: CDEF :|\nV:drums\nFcFc |]\n": "number of bars",
        }
        for voices, complaint in cases.items():
            with self.subTest(voices), self.assertRaisesRegex(BakeError, complaint):
                render(voices)

    def test_a_clipping_signal_is_refused(self):
        with self.assertRaisesRegex(BakeError, "clips"):
            sound.ogg(sound.at_peak(sound.tone("A4", 0.1), 1))

    def test_the_same_sources_give_the_same_bytes(self):
        for encode in (sound.ogg, sound.mp3):
            with self.subTest(encode.__name__):
                self.assertEqual(*(encode(render("V:melody\nCEGc |]\n")) for _ in range(2)))


if __name__ == "__main__":
    unittest.main()
