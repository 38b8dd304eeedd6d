"""Four pages that teach the race. All have one size, as the last may lie over another."""

from kit import *
from race import boats, bosses, effects, hazards, pickups, spray
from race_hud import controls
from race_hud.layout import numbered
from race_hud.style import DECK, PALE, board, caption, speed_text, title_sign

from . import places
from .landscape import NOON, water

WIDTH, HEIGHT = 510, 620
SCENE = (216, 156)
OPEN_WATER = NOON._replace(water=("#4ccbe6", "#1fa9d8", "#1789d2"))


def _page(heading, *markup):
    return board(WIDTH, HEIGHT).draw(speed_text(heading, 30, SNOW).at(WIDTH / 2, 52), *markup)


def _words(heading, text, width, size=16):
    return column(speed_text(heading, 22), body_text(text, size, PALE, width, 0).move(4, 0), align=0)


def _lessons(heading, *lessons):
    """Three rows of (markup of a scene on the water, heading, text)."""
    parts = []
    for index, (scene, *words) in enumerate(lessons):
        view = water(*SCENE, OPEN_WATER, index).draw(*scene).clip(radius=16)
        view = view.draw(rect(0, 0, *SCENE, radius=16, stroke=WHITE, stroke_width=3))
        y = 162 + index * 168
        parts += [view.at(34, y, (0, 0.5)), _words(*words, 212).at(260, y, (0, 0.5))]
    return _page(heading, *parts)


def _boat(x, y, number=0, scale=0.56):
    return boats.boat(number).behind(spray.wake(0), y=120, anchor=(0.5, 0)).scale(scale).at(x, y)


def _arrow(x, y, degrees, size=36):
    return icon("arrow", size, YELLOW).rotate(degrees).at(x, y)


def _gate(x, y):
    post = hazards.gate_post().scale(0.55)
    return post.at(x - 44, y) + post.flip_x().at(x + 44, y)


def _driving():
    lanes = line("".join(f"M{SCENE[0] * lane / 5:g} 0v156" for lane in range(1, 5)), WHITE, 1.5, opacity=0.5,
                 stroke_dasharray="8 9")
    steer = [lanes, _boat(108, 56), _arrow(60, 52, 180), _arrow(156, 52, 0),
             controls.steering("back", False).scale(0.5).at(40, 120),
             controls.steering("next", True).scale(0.5).at(176, 120)]
    jump = [hazards.mine().scale(0.62).at(60, 122), boats.shadow(0).scale(0.5).at(88, 84),
            boats.boat(0).scale(0.68).at(70, 56), line("M160 124V56", WHITE, 12, opacity=0.5),
            _arrow(160, 38, -90, 46), hand(62).at(167, 118)]
    shot = effects.bullet("shell").scale(0.7)
    fire = [_boat(70, 8, 6, 0.5), shot.at(70, 72), effects.explosion(0.3).fit(70).at(70, 30), _boat(70, 128),
            controls.fire_button().scale(0.74).at(160, 100)]
    return _lessons("DRIVING",
                    (steer, "STEER", "Tap the arrows or tilt to change lane.\nKeys: A and D."),
                    (jump, "JUMP", "Swipe up to leap over mines, rocks and rivals.\nKey: space."),
                    (fire, "FIRE", "When the energy bar is full, tap FIRE to shoot for a while."))


def _scoring():
    gate = [_gate(84, 58), _boat(84, 112), speed_text("+1", 30, LIME).at(180, 52),
            caption("COMBO", 13).at(180, 78)]
    streak = [_boat(108, 86), effects.shield(0).scale(0.66).at(108, 86),
              *(round_button(36, GREEN, "check").at(28, y) for y in (38, 78, 118))]
    danger = [hazards.mine().scale(0.7).at(42, 76), hazards.rock(0).scale(0.66).at(112, 100),
              _boat(178, 84, 7),
              icon("heart", 42, RED).place(icon("minus", 22, on=RED), y=19).at(108, 32)]
    return _lessons("GATES AND DANGERS",
                    (gate, "GATES",
                     "Gates add combo, points and speed. A miss ends your combo."),
                    (streak, "THREE IN A ROW", "Pass three gates without a miss to win a shield."),
                    (danger, "WATCH OUT", "Mines, rocks and rivals cost health. With none left, you sink."))


def _pickups():
    entries = [(coin(54), "COIN", "Buys boats and upgrades"),
               (pickups.gold_brick(), "GOLD", "Worth 20 coins"),
               (pickups.item("shield"), "SHIELD", "No harm for a while"),
               (pickups.item("speed"), "BOOST", "A burst of top speed"),
               (pickups.item("potion"), "POTION", "Restores health"),
               (pickups.item("ammo"), "AMMO", "Fills the energy bar"),
               (pickups.item("combo5"), "COMBO", "Adds 2 or 5, up to 20"),
               (controls.dash_button().scale(0.78), "DASH", "From the shop: boost + shield")]
    parts = []
    for index, (picture, *words) in enumerate(entries):
        x, y = 32 + index % 2 * 226, 136 + index // 2 * 110
        parts += [well(220, 102, DECK).at(x, y, (0, 0.5)), picture.at(x + 44, y),
                  _words(*words, 126, 15).at(x + 84, y - 2, (0, 0.5))]
    more = row(hand(42), caption("TAP FOR MORE", 19), gap=6)
    return _page("PICK-UPS", *parts, more.at(WIDTH / 2, 554))


def _course():
    stages = [places.view(stage, 300, 220).scale(0.54).crop(left, 0, 72, 156).at(72 * stage, 0, (0, 0))
              for stage, left in enumerate((210, 10, 30))]
    loot = [gem(34, PURPLE) if index % 4 == 0 else coin(28) for index in range(10)]
    bonus = [piece.at(28 + index % 5 * 40, 24 + index // 5 * 36) for index, piece in enumerate(loot)]
    boss = [bosses.boss(0).scale(0.5).at(108, 58), hazards.mine().scale(0.46).at(44, 126),
            hazards.rock(1).scale(0.44).at(176, 126), _boat(108, 150, scale=0.46)]
    return _lessons("THE LONG RACE",
                    (stages, "STAGES", "River, beach and harbour take turns. How far can you go?"),
                    ([*bonus, _boat(108, 124)], "BONUS", "After each stage, scoop up coins and gems."),
                    (boss, "BOSS", "It waits at the harbour's end. Dodge what it drops and shoot it down."))


def _page_point(hue):
    return drawing(28, 28, circle(14, 14, 10, ball(hue), stroke=DECK.outline, stroke_width=3))


def files():
    return {"help-tittle.png": title_sign("HOW TO PLAY", 400, 84),
            "select_point.png": _page_point(STEEL), "select_point-yellow.png": _page_point(YELLOW),
            **numbered("help_{:02}.png", (_driving(), _scoring(), _pickups(), _course()))}
