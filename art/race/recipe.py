"""All that lives on the race's river: boats, effects, pickups, hazards, bosses and scenery."""

from functools import partial
from random import Random

from kit import GOLD, GREEN, LIME, ORANGE, PINK, PURPLE, RED, SKY, WHITE, Animation, coin, drawing, gem

from . import banks, boats, bosses, effects, harbour, hazards, overhead, pickups, plants, spray, water
from .motion import Reel, loop, once, wave
from .relief import sketch

BLANK = "dfg.png"
JUMP_SECONDS = 1.3
JUMP_TICKS = 39
JUMP_LEVELS = 5
FLIPPED_RIVAL = 6  # The game turns this one's shadow over, but not the boat on it.


def _boats(reel):
    for number in range(len(boats.DESIGNS)):
        shadow = boats.shadow(number)
        reel.frames[f"saiting{number}.png"] = boats.boat(number)
        reel.frames[f"saitingx{number}.png"] = shadow.flip_y() if number == FLIPPED_RIVAL else shadow
    reel.add("chuandi", 0.05, "shuihuaB_{:02}.png", loop(spray.wake, 6))
    reel.add("liangbian", 0.05, "shuihuaA_{:02}.png", loop(spray.bow_wave, 6))
    reel.add("weibu", 0.04, "shuihuaC_{:02}.png", loop(spray.churn, 5))
    reel.add("penhuo", 0.04, "penhuo_{:02}.png", loop(effects.exhaust, 5))


def _pickups(reel):
    # The coins of a row turn in step, so they linger on their faces and never show only an edge.
    turns = [coin(42, turn).pad(4).shadow(2, 3, 1, 0.3) for turn in (0, 20, 38, 52, 128, 142, 160)]
    reel.add("djjin", 0.05, "jinbixuanzhuan_{}.png", turns, first=0, then=["jinbixuanzhuan_0.png"] * 7)
    for name, hue in (("green", GREEN), ("purple", PURPLE)):
        reel.frames[f"diamond_{name}.png"] = gem(42, hue).pad(4).glow(hue.light, 2)
    for name, stem, kind in (("djhd", "hudun", "shield"), ("djcom2", "combo+2", "combo2"),
                             ("djcom5", "combo+5", "combo5"), ("djyou", "yaoping", "potion"),
                             ("djchong", "Boss-gun", "ammo")):
        reel.add(name, 0.08, stem + "_{:02}.png", loop(partial(pickups.item, kind), 6))
    reel.frames["add-speed_01.png"] = pickups.item("speed")
    reel.add("jinzhuan", 0.09, "jinzhuan_{:02}.png", loop(pickups.gold_brick, 6))


def _hazards(reel):
    reel.add("djshuilei", 0.08, "zhadan_{:02}.png", loop(hazards.mine, 6))
    reel.frames.update({f"rock0{variant + 1}.png": hazards.rock(variant) for variant in range(2)})
    reel.add("qizi", 0.08, "qizi1_{:02}.png", loop(hazards.gate_post, 6))
    reel.add("kaihua", 0.06, "kaihua_{:02}.png", once(hazards.blossom, 8), then=[BLANK])


def _effects(reel):
    reel.frames.update(dict.fromkeys((BLANK, "dfg", "texiao (1).png"), drawing(2, 2)))
    reel.add("hudun", 0.07, "baohu ({}).png", loop(effects.shield, 5))
    reel.add("hphp", 0.09, "Add-blood_{:02}.png", loop(effects.regeneration, 5))
    reel.add("eatjin", 0.035, "eatjin ({}).png", once(lambda time: effects.twinkle(92, time, GOLD), 6),
             then=[BLANK])
    reel.add("eatdaoju", 0.05, "eatdaoju_{:02}.png", once(lambda time: effects.twinkle(136, time, PINK), 6),
             then=[BLANK])
    # An explosion is created showing "boom1_06.png", so that is its first frame.
    reel.add("baozha", 0.06, "boom1_{:02}.png", once(effects.explosion, 9), first=6, then=[BLANK])
    reel.add("moca", 0.04, "moca{}.png", [effects.sparks(0.3 + 0.15 * (seed % 2), seed) for seed in range(4)])


def _guns(reel):
    for number, kind in ((1, "shell"), (3, "star"), (4, "fireball"), (5, "rocket"), (6, "blade")):
        reel.frames[f"zidan0{number}.png"] = effects.bullet(kind)
    reel.frames.update({f"gunfire ({style + 1}).png": effects.gun_flash(style) for style in range(3)})
    reel.add("ehurt", 0.04, "ehurt_{:02}.png", once(effects.sparks, 5), then=[BLANK])


def _boost(reel):
    reel.add("jiasu0", 0.04, "jiasu-eff_{:02}.png", loop(effects.boost_flare, 4))
    reel.add("jiasu1", 0.04, "jiasu-eff02_{:02}.png", loop(effects.boost_trail, 4))


def _jumps(reel):
    tick = JUMP_SECONDS / JUMP_TICKS
    levels = once(lambda time: max(1, round(JUMP_LEVELS * (1 - abs(2 * time - 1) ** 3))), JUMP_TICKS)
    for number in range(boats.PLAYER_BOATS):
        name = f"tiao{number}_{{}}.png".format
        reel.frames.update({name(level): boats.airborne(number, level / JUMP_LEVELS) for level in levels})
        reel.animations.append(Animation(f"tiao{number}", tick, [name(level) for level in levels]))
    splashes = {f"tiaoqishuihua_{index:02}.png": picture
                for index, picture in enumerate(once(spray.splash, 6), 1)}
    take_off, landing = sorted(2 * list(splashes)), list(splashes)[:3]
    flight = [BLANK] * (JUMP_TICKS - len(take_off) - len(landing) - 1)
    reel.frames.update(splashes)
    reel.animations.append(Animation("tiaoshui", tick, [*take_off, *flight, *landing, BLANK]))


def _bosses(reel):
    def hovering(number, time):
        return bosses.boss(number, time).pad(10, 20).shadow(5, round(14 - 3 * wave(time)), 2, 0.28)

    for number, name in enumerate(("feiji", "feiji1", "feiji2")):
        reel.add(name, 0.085, f"boss{number}{{}}.png", loop(partial(hovering, number), 6))


def _speed(reel):
    reel.add("shan00", 0.04, "shan00_{:02}.png", loop(effects.speed_lines, 3))
    reel.add("chejia", 0.06, "chejia_{:02}.png", loop(effects.rush, 2))


def _bank_frame(piece, width, height, overhang=0, right=False):
    """Puts a bank piece in the box from whose size the game works out where its trees and shells go.

    The box begins `overhang` outside the water tile. Its lower part stays empty, because that part is
    already on the screen when a piece appears.
    """
    frame = drawing(width, height).place(piece.clip(), overhang, 0, (0, 0))
    return frame.flip_x() if right else frame


def _scenery(reel):
    dice = Random(7)
    reel.frames.update({
        "mountain01.png": _bank_frame(banks.mountain(0), 230, 660, 15, right=True),
        "mountain02.png": _bank_frame(banks.mountain(1), 320, 620, 65, right=True),
        "mountain03.png": _bank_frame(banks.mountain(2), 230, 660, 15),
        "beach01.png": _bank_frame(banks.beach(0), 200, 540, right=True),
        "beach02.png": _bank_frame(banks.beach(1), 200, 540),
        "beach03.png": _bank_frame(banks.beach(2), 200, 540),
        "tree01.png": plants.tree(92, plants.LEAF, dice, RED.base),
        "tree02.png": plants.tree(88, PINK, dice, PINK.light),
        "tree03.png": plants.pine(92),
        "tree04.png": plants.tree(86, ORANGE, dice),
        "tree05.png": plants.tree(92, LIME, dice),
        "tree06.png": plants.palm(104),
        "flower01.png": plants.flowering_shrub(RED),
        "flower02.png": plants.flowering_shrub(PINK),
        "sea-star01.png": plants.starfish(ORANGE, 10),
        "sea-star02.png": plants.starfish(PINK, 40),
        "sea-star03.png": plants.starfish(SKY, 65),
        "stone01.png": banks.pebbles(),
        "tengtiao01.png": overhead.bough(PINK.light, 50),
        "tengtiao02.png": overhead.bough(WHITE, 51).flip_x(),
        "tizi.png": overhead.rainbow(),
        "guaqi.png": overhead.bunting(),
    })
    reel.add("shui", 0.08, "liushui_{:02}.png", loop(banks.waterfall, 3))
    # A harbour piece appears with its middle on the screen's top edge, so it is drawn above its middle.
    for name, piece, right in (("coke", harbour.kiosk(), False), ("coke02", harbour.cargo(), False),
                               ("habo", harbour.crane(), True), ("redlight", harbour.lighthouse(), True),
                               ("renqun01", harbour.crowd(), True)):
        reel.frames[f"{name}.png"] = _bank_frame(piece, piece.width, 2 * piece.height, right=right)


# For each animation pack, the sheet that holds its frames and what fills it. What is drawn in every
# frame of a race shares a sheet.
PACKS = {
    "level00.xml": ("race/banks.plist", [_scenery]),
    "texiao.xml": ("race/river.plist", [_boats, _pickups, _hazards, _effects]),
    "zidan0.xml": ("race/river.plist", [_guns]),
    "jiasu0.xml": ("race/river.plist", [_boost]),
    "rentiao0.xml": ("race/jumps.plist", [_jumps]),
    "feiji0.xml": ("race/bosses.plist", [_bosses]),
    "shan0.xml": ("race/speed.plist", [_speed]),
}
SHEET_OF_BLANK = "race/river.plist"


def bake(out):
    sheets = {}
    for pack, (sheet, fillers) in PACKS.items():
        reel = Reel()
        for fill in fillers:
            fill(reel)
        sheets.setdefault(sheet, []).append(reel.frames)
        needs_blank = any(BLANK in animation.frames for animation in reel.animations)
        out.animations(pack, sorted({sheet, SHEET_OF_BLANK} if needs_blank else {sheet}), reel.animations)
    for sheet, frame_sets in sheets.items():
        out.sheet(sheet, *frame_sets)

    out.picture("water-wave_01.png", water.river())
    out.picture("ui_bg.png", water.lagoon())
    out.picture("water-wave_guan.png", water.harbour())
    out.picture("wall01.png", harbour.quay().flip_x())
    out.picture("haiou.png", sketch("things/seagull").shadow(5, 28, 2, 0.2))
    out.picture("mask01.png", effects.vignette("#0a3a8a", 0.74, 0.3))
    out.picture("11.png", effects.vignette("#ff1a2a", 0.42, 0.85))
