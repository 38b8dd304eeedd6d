"""The bubble game's levels: checks the character grids and bakes them. art/README.md has the legend."""

import base64
from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

from baker.errors import BakeError

HERE = Path(__file__).parent
WORLDS = ["Forest", "Desert", "Icemount", "Swamp", "Ocean", "Volcano"]
LEVELS_PER_WORLD = 20
COLUMNS = 8
HIGHEST_ROW = 58
# Stray shots need somewhere to stack. From this height on, the board also slides in at the start.
ROWS_BELOW = 5

SHELL = 9
ANIMALS = {letter: [code, SHELL] for code, letter in enumerate("RBYGVP")}
FLAGS = ANIMALS | {"x": [6], "*": [7], "@": [8], "#": [11], "o": [12]}


class Level(NamedTuple):
    name: str
    cells: dict  # Characters by (row, column); row 0 is the lowest.

    @property
    def rows(self):
        return sorted({row for row, _ in self.cells})


def read_level(text):
    """A name and the rows under it, top row first."""
    name, *lines = text.strip().splitlines()
    if len(lines) < 2:
        raise BakeError(f"{name}: a level needs two rows or more")
    # The game shifts the odd rows to the right, so the indented ones must be those.
    floor = ROWS_BELOW + (ROWS_BELOW + lines[-1].startswith(" ")) % 2
    cells = {}
    for row, line in enumerate(reversed(lines), floor):
        marks = line.split()
        if line != " " * (row % 2) + " ".join(marks) or len(marks) > COLUMNS or set(marks) - {".", *FLAGS}:
            raise BakeError(f"{name}: '{line}' is no row of the grid, or is wrongly indented")
        cells |= {(row, column): mark for column, mark in enumerate(marks) if mark != "."}
    level = Level(name, cells)
    check(level, top_row=floor + len(lines) - 1)
    return level


def neighbours(row, column):
    outer = column + 1 if row % 2 else column - 1
    return [(row, column - 1), (row, column + 1)] + [(row + up, at) for up in (-1, 1) for at in (column, outer)]


def check(level, top_row):
    if top_row > HIGHEST_ROW:
        raise BakeError(f"{level.name}: it is too tall for the grid")
    pending = [cell for cell in level.cells if cell[0] == top_row]
    if not pending or any(level.cells[cell] not in ANIMALS for cell in pending):
        raise BakeError(f"{level.name}: the top row must hold animals, and nothing else, or it cannot be cleared")
    loose = level.cells.keys() - pending
    while pending:
        held = loose.intersection(neighbours(*pending.pop()))
        loose -= held
        pending += held
    if loose:
        row, column = max(loose)
        raise BakeError(f"{level.name}: cell {column + 1} of line {top_row - row + 1} hangs from nothing")


def pattern(level):
    """What is left of a level when it does not matter which animal is which."""
    marks = sorted(level.cells.items())
    animals = list(dict.fromkeys(mark for _, mark in marks if mark in ANIMALS))
    return tuple((cell, animals.index(mark) if mark in animals else mark) for cell, mark in marks)


def check_all_differ(levels):
    seen = {}
    for level in levels:
        for key in (level.name, pattern(level)):
            if seen.setdefault(key, level) is not level:
                raise BakeError(f"{level.name} repeats {seen[key].name}")


def level_file(level):
    def add(parent, tag, number):
        ElementTree.SubElement(parent, tag).text = str(number)

    root = ElementTree.Element("Level", name=level.name)
    add(root, "MinCol", level.rows[0])
    add(root, "MaxCol", level.rows[-1])
    for (row, column), mark in sorted(level.cells.items()):
        cell = ElementTree.SubElement(root, "SpriteNode")
        add(cell, "Row", row)
        add(cell, "Col", column)
        flags = ElementTree.SubElement(cell, "Flags")
        for flag in FLAGS[mark]:
            add(flags, "Flag", flag)
    return base64.b64encode(ElementTree.tostring(root, "utf-8"))


def read_world(world):
    levels = [read_level(text) for text in (HERE / f"{world.lower()}.txt").read_text().split("\n\n")]
    if len(levels) != LEVELS_PER_WORLD:
        raise BakeError(f"{world} has {len(levels)} levels instead of {LEVELS_PER_WORLD}")
    return levels


def bake(out):
    worlds = {world: read_world(world) for world in WORLDS}
    check_all_differ(level for levels in worlds.values() for level in levels)
    for world, levels in worlds.items():
        for number, level in enumerate(levels, 1):
            out.write(f"assets/LevelData/{world}/{world}_{number}.xml", level_file(level))
