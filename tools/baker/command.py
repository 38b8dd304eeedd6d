"""The command line: finds the groups under art/ and runs their recipes."""

import argparse
import importlib
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from .errors import BakeError
from .output import Output
from .preview import Preview

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"


def _run_recipe(group, out):
    sys.path[:0] = [str(ART), str(ART / group)]
    importlib.import_module(group.replace("/", ".") + ".recipe").bake(out)
    return out


def _bake(groups, directory):
    # A process for each group, so that two groups may each have a module of the same name.
    package = Output()
    with ProcessPoolExecutor(max_tasks_per_child=1) as pool:
        jobs = {group: pool.submit(_run_recipe, group, Output()) for group in groups}
        for group, job in jobs.items():
            files = job.result().files
            print(f"{group}: {len(files)} files, {sum(map(len, files.values())) / 1e6:.2f} MB")
            for path, data in files.items():
                package.write(path, data)

    present = {file.relative_to(directory).as_posix() for file in directory.rglob("*") if file.is_file()}
    others = sorted(present - package.files.keys())
    baked = {path.casefold(): path for path in package.files}
    for path in others:
        if path.casefold() in baked:
            raise BakeError(f"{baked[path.casefold()]} differs only in case from {directory / path}")

    for path, data in package.files.items():
        file = directory / path
        if path not in present or file.read_bytes() != data:
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_bytes(data)
    return others


def main():
    known = sorted(recipe.parent.relative_to(ART).as_posix() for recipe in ART.rglob("recipe.py"))
    parser = argparse.ArgumentParser(description="Bakes the sources under art/ into the game's package.")
    parser.add_argument("groups", nargs="*", metavar="GROUP", help=f"default: all ({', '.join(known)})")
    parser.add_argument("--out", type=Path, default=ROOT / "Resources", metavar="DIR")
    parser.add_argument("--preview", type=Path, metavar="FILE.png", help="draw one group's contact sheet instead")
    parser.add_argument("--only", nargs="+", action="extend", metavar="GLOB",
                        help="preview only these frames, files or sheets")
    parser.add_argument("--zoom", type=float, default=1, help="the preview's magnification")
    parser.add_argument("--backdrop", default="#74849b", metavar="COLOUR", help="what lies behind previewed pictures")
    options = parser.parse_args()

    groups = [group.removeprefix("art/").rstrip("/") for group in options.groups] or known
    for group in groups:
        if group not in known:
            parser.error(f"there is no art/{group}/recipe.py")
    if options.preview and len(groups) != 1:
        parser.error("--preview takes one group")

    try:
        if options.preview:
            preview = _run_recipe(groups[0], Preview(options.only or ["*"]))
            options.preview.parent.mkdir(parents=True, exist_ok=True)
            preview.contact_sheet(options.zoom, options.backdrop).save(options.preview)
        else:
            others = _bake(groups, options.out)
            if not options.groups:
                for path in others:
                    print(f"no recipe makes {options.out / path}")
    except (BakeError, OSError) as error:
        print(f"bake: {error}", file=sys.stderr)
        return 1
    return 0
