"""The store's price list and the progress of a player who has not played yet."""

from typing import NamedTuple
from xml.etree import ElementTree

WORLDS = ("Forest", "Desert", "Icemount", "Swamp", "Ocean", "Volcano")
LEVELS_PER_WORLD = 20


class Offer(NamedTuple):
    """A row of the store."""

    prop: str
    price: int
    title: str
    promise: str

    @property
    def frame(self):
        return f"Store_{self.prop}.png"


# In the order of the game's prop counters. A price names its button's frames, so it needs two digits or
# more: "5.png" is a numeral. The gift's button is never shown.
OFFERS = (
    Offer("gift", 300, "Welcome gift", "You start with 300 coins.\nSpend them wisely!"),
    Offer("recovery_force", 60, "Recovery", "Lifts the board for 5 s.\nWhile owned: basket points x1.1"),
    Offer("ideas_eliminate", 120, "Eliminate",
          "Frees one kind in the lower rows.\nWhile owned: basket points x2.5"),
    Offer("sight_line", 10, "Sight line", "Just a keepsake: your\naim line is always on."),
    Offer("time_stands_still", 40, "Time stop", "Holds the board still\nfor 5 seconds."),
)


def world_frames(world):
    """The names of a world's title, its open card and its locked card."""
    return f"{world}_Title.png", f"{world}_Open.png", f"{world}_Locked.png"


def store_table():
    return [{"background": offer.frame, "price": str(offer.price)} for offer in OFFERS]


def _document(root):
    ElementTree.indent(root)
    return ElementTree.tostring(root, "utf-8", xml_declaration=True) + b"\n"


def story_progress():
    """The game finds a story's fields by their order, not by their names."""
    root = ElementTree.Element("stories")
    for world in WORLDS:
        story = ElementTree.SubElement(root, "story")
        values = (*world_frames(world), int(world != WORLDS[0]), 0, LEVELS_PER_WORLD)
        for tag, value in zip(("title", "openPicture", "lockedPicture", "locked", "won", "levels"), values):
            ElementTree.SubElement(story, tag).text = str(value)
    return _document(root)


def level_progress():
    """Each story's first level is unlocked and has no star."""
    root = ElementTree.Element("levels")
    for number in range(1, len(WORLDS) + 1):
        ElementTree.SubElement(ElementTree.SubElement(root, "story", id=str(number)), "item").text = "0"
    return _document(root)
