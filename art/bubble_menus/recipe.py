"""The bubble game's splash, title, world and level selection, and store."""

from . import tables


def bake(out):
    out.plist("data/GameProps.xml", tables.store_table())
    out.write("storyConfig.xml", tables.story_progress())
    out.write("levelConfig.xml", tables.level_progress())
