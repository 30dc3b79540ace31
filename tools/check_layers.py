#!/usr/bin/env python3
"""Checks that includes point only down the layers declared in cmake/Modules.cmake."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"


def read_modules(problems):
    """Maps each module's folder to every module that it may include."""
    reach = {}
    for declaration in re.findall(r"velmora_module\(([^)]*)\)", (ROOT / "cmake/Modules.cmake").read_text()):
        folder = declaration.split()[0]
        reach[folder] = {folder}
        for used in declaration.split("LIBS")[0].partition("USES")[2].split():
            if used in reach:
                reach[folder] |= reach[used]
            else:
                problems.append(f"cmake/Modules.cmake: {folder} uses {used}, which is not declared before it")
    return reach


def module_of(path, modules):
    return max((folder for folder in modules if path.startswith(folder + "/")), key=len, default=None)


def check_file(file, reach, problems):
    path = file.relative_to(SOURCES).as_posix()
    module = module_of(path, reach)
    if module is None:
        problems.append(f"src/{path}: belongs to no module")
        return
    for included in re.findall(r'^#include "([^"]+)"', file.read_text(), re.MULTILINE):
        if module_of(included, reach) not in reach[module]:
            problems.append(f"src/{path}: {module} may not include {included}")


def main():
    problems = []
    reach = read_modules(problems)
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        check_file(file, reach, problems)
    print("\n".join(problems) or "Includes point only down the layers.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
