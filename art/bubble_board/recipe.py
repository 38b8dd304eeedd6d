"""The bubble game's board: its cells, scenery, dialogs, digits and particles."""

from . import cells, dialogs, hud, particles, scenery
from .animals import ANIMALS, animal, emotion_frames

_ANIMAL_SIZE = 52


def bake(out):
    animals = {kind.frame: animal(name, _ANIMAL_SIZE) for name, kind in ANIMALS.items()}
    emotions = [cells.numbered(f"{name.title()}/{emotion}/{emotion}", frames)
                for name in ANIMALS for emotion, frames in emotion_frames(name, _ANIMAL_SIZE).items()]
    # Animals and shells share a sheet, so that a whole board is one draw call.
    out.sheet("game/game.plist", animals, cells.stills(), scenery.frames(), hud.frames(), dialogs.frames())
    out.sheet("animal/SpriteAnimation.plist", *emotions)
    out.sheet("animal/Buff_Source.plist", cells.animations())
    for path, picture in hud.digit_files().items():
        out.picture(path, picture)
    particles.bake(out)
