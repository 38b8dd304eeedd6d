"""The bubble game's board: its cells, scenery, dialogs, digits and particles."""

from . import cells, dialogs, hud, particles, scenery
from .animals import ANIMALS, animal, emotion_frames

_ANIMAL_SIZE = 52


def bake(out):
    animals = {kind.frame: animal(name, _ANIMAL_SIZE) for name, kind in ANIMALS.items()}
    emotions = [cells.numbered(f"{name.title()}/{emotion}/{emotion}", frames)
                for name in ANIMALS for emotion, frames in emotion_frames(name, _ANIMAL_SIZE).items()]
    # Animals, shells and all that plays on them share a page, so that a whole board, also while it falls,
    # is one draw call.
    out.shared_sheet({"animal/SpriteAnimation.plist": [animals, cells.stills(), *emotions],
                      "animal/Buff_Source.plist": [cells.animations()]})
    out.sheet("game/game.plist", scenery.frames(), hud.frames(), dialogs.frames())
    for path, picture in hud.digit_files().items():
        out.picture(path, picture)
    particles.bake(out)
