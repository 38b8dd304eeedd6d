"""The bubble game's splash, title, world and level selection, and store."""

from . import catalogue, controls, selection, splash, store, tables, title


def bake(out):
    out.sheet("source/logo.plist", splash.frames())
    out.sheet("source/Start_Source.plist", title.frames())
    out.sheet("source/Level_Source.plist", selection.frames(), controls.frames())
    out.sheet("source/Store_Source.plist", store.frames(), catalogue.frames())
    out.plist("data/GameProps.xml", tables.store_table())
    out.write("storyConfig.xml", tables.story_progress())
    out.write("levelConfig.xml", tables.level_progress())
