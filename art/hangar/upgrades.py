"""The workshop in which a boat is tuned."""

from pathlib import Path

from kit import *
from race_hud.items import symbol, tile
from race_hud.layout import around, glints, numbered, resting, shifted
from race_hud.style import ACCENT, DECK, HULL, board, button_pair, caption, race_button, title_sign

from .chrome import planks
from .effects import burst
from .selection import STATISTICS

# For each boat, the paint of its gun and motor and the fittings that they lack.
_FITTINGS = [
    (ORANGE, "twin scope fin"), (RED, "twin fin"), (PURPLE, "twin scope"),
    (GOLD, "single scope fin"), (LIME, "single fin"), (PINK, "single"),
]


def _part(name, number):
    hue, lacking = _FITTINGS[number]
    part = load(Path(__file__).parent / f"{name}.svg", hue=hue, hide=lacking.split())
    return part.zoom(0.94).move(0, -6).pad(0, 4)


def _equipment():
    attributes = [("GUNS", RED, _part("gun", 3)), ("ARMOUR", TEAL, symbol("shield", 150)),
                  ("SPEED", BLUE, _part("motor", 0)), ("STEERING", GREEN, symbol("wheel", 150))]
    frames = {}
    for index, (word, hue, emblem) in enumerate(attributes):
        frames[f"tubiao{index}.png"] = around(0, 0, (tile(74, hue, emblem).pad(4).shadow(), 0, -3),
                                              (caption(word, 14, WOOD), 0, -47))
    for index in (1, 3):
        frames[f"xtubiao{index}.png"] = attributes[index][2].fit(126).pad(0, 8).move(0, -8)
    for number in range(len(_FITTINGS)):
        frames[f"wuqi_00{number + 1}.png"] = _part("gun", number)
        frames[f"sudu_00{number + 1}.png"] = _part("motor", number)
    return frames


def _sockets():
    socket = drawing(34, 16, rect(0, 0, 34, 16, DECK.base, 6))
    return plate(208, 28, radius=11, opacity=1).place(row(*[socket] * 5, gap=6))


def _rows():
    sign = planks(222, 144, 3).clip(radius=16).draw(
        rect(2.5, 2.5, 217, 139, radius=14, stroke=linear(WOOD.light, WOOD.shade), stroke_width=3),
        rect(0, 0, 222, 144, radius=16, stroke=WOOD.outline, stroke_width=3))
    tune = {f"up_gaizhuang0{number}.png": shifted(button(
        88, 74, GREEN, icon("arrow", 46, on=GREEN).rotate(-90), radius=22, pressed=number == 2), 4, -6)
        for number in (1, 2)}
    pip = drawing(34, 16, rect(0, 0, 34, 16, lit(GREEN), 6), rect(5, 2.5, 24, 4, WHITE, 2, opacity=0.6))
    return tune | {
        "blackbottom_l.png": around(115, 458, (ribbon(230, 48, "PARTS", HULL), 120, 768)),
        "wood_l.png": shifted(sign.pad(5).shadow(0, 3, 1.5), 0, -19),
        "xiaogezi_5.png": _sockets(),
        "xiaogezi_green.png": pip,
    }


def _detail():
    stage = drawing(186, 156, rect(0, 0, 186, 156, ball(SKY)))
    stage = stage.place(rays(280, WHITE).fade(0.6)).clip(radius=22)
    return {
        "xingneng_board.png": around(
            118, 499, (board(234, 602, border=4, radius=26), 118, 437), (stage, 118, 634),
            (caption("LEVEL", 15), 118, 410), (_sockets(), 118, 380),
            (caption("NEXT LEVEL", 13), 118, 336), (plate(130, 38), 122, 299)),
        "toumingkuang.png": shifted(drawing(196, 166, *(
            rect(5, 5, 186, 156, radius=22, stroke=paint, stroke_width=pen)
            for paint, pen in ((GOLD.outline, 9), (lit(GOLD), 5)))), 2, 9),
        **button_pair("gaizhuang_button", 196, 72, GREEN, "plus", "UPGRADE"),
        "gaizhuang_max.png": race_button(196, 72, STEEL, star(40), "MAX"),
    }


def _statistics():
    """The bars are placed from the lower left corner of their board."""
    rows = drawing(284, 116)
    for word, height in zip(STATISTICS, (103, 73, 42, 13)):
        y = 116 - height
        rows = rows.draw(rect(73, y - 11, 206, 22, DECK.outline, 11)).place(caption(word, 16), 42, y)
    name_board = race_button(150, 52, ACCENT).tint(ACCENT.shade, 0.35)
    shine = numbered("mingzi_{}.png", [*(glint.fade(0.6) for glint in glints(name_board, 7)), drawing(2, 2)])
    return shine | {
        "shujutiao_diban.png": board(300, 166, border=4, radius=22).canvas(304, 170).move(0, 1),
        "shujutiao_di.png": rows,
        "gerer (1).png": bar(200, 18, YELLOW),
        "nameboard.png": name_board,
    }, Animation("mingzi", 0.06, resting(shine, 30))


def _one_key(**state):
    words = column(caption("+1", 26, PURPLE), caption("TUNE ALL", 14, PURPLE), gap=-17)
    block = button(116, 78, PURPLE, radius=22, pressed=state.get("pressed", False)).place(words, y=34)
    return block.greyed() if state.get("disabled") else block


def bake(_):
    """Returns the frames and the animations."""
    frames, shine = _statistics()
    flash = numbered("huanzhuang_{}.png", burst(200, 5))
    frames |= _equipment() | _rows() | _detail() | flash | {
        "gaizhuang_top.png": title_sign("WORKSHOP"),
        "yijiangaizhuang01.png": _one_key(),
        "yijiangaizhuang02.png": _one_key(pressed=True),
        "yijiangaizhuang-gray.png": _one_key(disabled=True),
    }
    return frames, [shine, Animation("huanzhuang", 0.06, list(flash))]
