"""The race game's front end: logos, main menu, comic, loading, help, achievements and the stage screens."""

from kit import WHITE, Animation, body_text, drawing

from . import achievements, comic, help_pages, loading, main_menu, stages


def _letter_atlas():
    """Cells of 10 x 20 for the characters from "A" to "z", in one row."""
    letters = [body_text(chr(code), 14, WHITE) for code in range(ord("A"), ord("z") + 1)]
    return drawing(10 * len(letters), 20, *(letter.scale(min(1, 9.5 / letter.width), 1).at(10 * index + 5, 10)
                                            for index, letter in enumerate(letters)))


def bake(out):
    files = {**main_menu.files(), **comic.files(), **help_pages.files(),
             "fonts/dovrelt-16.png": _letter_atlas(),
             "guanbg.png": stages.select_background(), "129.png": stages.briefing_background()}
    for name, picture in files.items():
        out.picture(name, picture)
    out.plist("qipao01.plist", main_menu.BUBBLES)

    boat, marker, dots = main_menu.boat_frames(), loading.marker(), loading.dots()
    out.sheet("xintu22.plist", main_menu.frames(), boat, loading.frames(), marker, dots,
              achievements.window(), achievements.rows())
    out.animations("xintu22.xml", ["xintu22.plist"], [
        Animation("fengsai", 0.08, list(boat)), Animation("jindu00", 0.07, list(marker)),
        Animation("jingdu11", 0.18, list(dots))])

    out.sheet("fengmian.plist", stages.controls())
    out.sheet("guan.plist", stages.cards())
    out.sheet("ditua.plist", stages.markers())
    out.animations("fengz.xml", ["fengmian.plist"], [])
