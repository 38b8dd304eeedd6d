"""The rafts on which items are sold. A raft's pieces are laid out from its lower left corner."""

import math

from kit import *
from race_hud.items import ITEMS, MYSTERY
from race_hud.layout import around, numbered, phases, shifted
from race_hud.style import DECK, caption, title_sign

from .chrome import depths, planks
from .effects import burst

_RAFT = (426, 120)
_STRIP = [(35, 118), (90, 129), (145, 135), (198, 142), (250, 142), (302, 142), (360, 142), (410, 135),
          (466, 126), (518, 116)]


def _paper(hue):
    return drawing(180, 64, rect(1, 1, 178, 62, linear(hue.light, hue.base), 10, stroke=WOOD.outline,
                                 stroke_width=2))


def _raft():
    width, height = _RAFT
    deck = planks(width - 8, 104, 3).clip(radius=18).draw(
        rect(2, 2, width - 12, 100, radius=16, stroke=linear(WOOD.light, WOOD.base), stroke_width=3))
    raft = drawing(width, height, rect(1, 4, width - 2, 116, WOOD.outline, 21),
                   rect(4, 20, width - 8, 97, WOOD.shade, 18)).place(deck, y=59)
    stock = drawing(38, 52, rect(0, 0, 38, 52, DECK.shade, 10, stroke=WOOD.outline, stroke_width=2))
    for piece, x, y in ((stock.place(body_text("OWN", 10, SKY.light), y=10), 105, 55),
                        (plate(104, 30, opacity=1), 189, 90), (_paper(CREAM), 217, 42)):
        raft = raft.place(piece, x, height - y)
    return raft


def _card(item):
    ink = mix(item.hue.shade, item.hue.outline, 0.45)
    title = body_text(item.title, 15, ink).outline(ink, 0.5)
    return drawing(180, 64).place(title, y=15).place(body_text(item.effect, 12.5, INK, leading=1.15), y=42)


def _foam(phase):
    """It is drawn over the raft, so it keeps to the waterline."""
    width = _RAFT[0]
    blobs = []
    for index, x in enumerate(range(14, width, 13)):
        swell = math.sin(index * 1.7 + phase * 2 * math.pi)
        blobs.append(ellipse(x + 4, 9 + swell, 11, 3.6 + swell * 1.4, WHITE))
        if index % 3 == 0:
            drift = (phase + index * 0.37) % 1
            blobs.append(circle(x + 6, 14 + drift * 9, 2.6 * (1 - drift), WHITE))
    return around(224, 54, (drawing(width + 10, 26, *blobs).fade(0.85), width / 2, -4))


def _strip():
    """A string of floats, one for each kind of item."""
    points = [(-20, 104), *_STRIP, (560, 104)]
    cord = "M" + "L".join(f"{x} {170 - y}" for x, y in points)
    floats = [circle(x, 170 - y, 21, DECK.outline, stroke=linear(WHITE, STEEL.base), stroke_width=3)
              for x, y in _STRIP]
    return drawing(540, 80, line(cord, CREAM.outline, 8), line(cord, CREAM.base, 5), *floats)


def bake(out):
    """Writes the picture files; returns the frames and the animations."""
    out.picture("black02_bg.png", depths(600))
    foam = numbered("ui-banz-shuihua{:02}.png", map(_foam, phases(5)))
    flash = numbered("shandianshan_{}.png", burst(116, 6))
    reveal = numbered("suijidaoju_{}.png", burst(130, 6))
    frames = foam | flash | reveal | {f"{item.card}_daoju.png": _card(item) for item in (MYSTERY, *ITEMS)} | {
        "shop_top.png": title_sign("SHOP"),
        "board_buy.png": _raft(),
        "suiji_borad.png": around(214, 42, (_paper(CREAM._replace(base=YELLOW.light)), 217, 42)),
        "daoju_small_board.png": _strip(),
    }
    # The game places this card higher than the rest.
    frames["combo+100%_daoju.png"] = shifted(frames["combo+100%_daoju.png"], 0, -4)
    for number in (1, 2):
        buy = button(96, 84, GREEN, radius=22, pressed=number == 2).place(icon("cart", 38, on=GREEN), y=28)
        frames[f"buy_button0{number}.png"] = shifted(buy.place(caption("BUY", 18, GREEN), y=56), 4, 0)
    return frames, [Animation("mubanshan", 0.107, list(foam)), Animation("shandianshan", 0.05, list(flash)),
                    Animation("suijidaoju", 0.06, list(reveal))]
