"""The three hangar screens, and the chrome that the race game's other menus share with them."""

from race_hud.layout import pack

from . import chrome, selection, shop, upgrades


def bake(out):
    pack(out, "xintua", [chrome, selection, upgrades, shop])
