#!/usr/bin/env python3
"""Fails when a source file's includes are not in the order .clang-format gives them.

Only the lines of includes are given to clang-format, so nothing else of a file is judged. With --fix the files
are rewritten in that order instead.

usage: check_include_order.py [--fix] [--clang-format PATH] ROOT
"""
import argparse
import pathlib
import subprocess
import sys

# The product, the stand-ins and their tests; fixture trees of other checks are left as they are.
FOLDERS = ["src", "model", "host", "modelplugin", "resources", "tests", "bench"]
SKIP = ["tests/layers/"]


def include_ranges(lines):
    """The 1-based line ranges of runs of includes, blank lines between them joining a run."""
    ranges, start, last = [], None, None
    for number, line in enumerate(lines, 1):
        if line.lstrip().startswith("#include"):
            if start is None:
                start = number
            last = number
        elif line.strip() and start is not None:
            ranges.append((start, last))
            start = None
    if start is not None:
        ranges.append((start, last))
    return ranges


def sources(root):
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "--", *FOLDERS], check=True, capture_output=True,
                            text=True).stdout.split()
    for name in listed:
        if name.endswith((".cpp", ".h")) and not any(name.startswith(skip) for skip in SKIP):
            yield root / name


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--fix", action="store_true")
    parser.add_argument("--clang-format", default="clang-format")
    parser.add_argument("root", type=pathlib.Path)
    args = parser.parse_args()
    root = args.root.resolve()
    out_of_order = []
    for path in sources(root):
        text = path.read_text()
        ranges = include_ranges(text.splitlines())
        if not ranges:
            continue
        # The nearest .clang-format above the file holds, as for a run of clang-format on it.
        command = [args.clang_format, "--style=file", "--assume-filename=" + str(path)]
        command += ["--lines=%d:%d" % r for r in ranges]
        ordered = subprocess.run(command, input=text, check=True, capture_output=True, text=True).stdout
        if ordered != text:
            out_of_order.append(path.relative_to(root))
            if args.fix:
                path.write_text(ordered)
    for name in out_of_order:
        print(("ordered the includes of " if args.fix else "includes out of order: ") + str(name))
    if out_of_order and not args.fix:
        print("run tests/format/check_include_order.py --fix . to order them as .clang-format says")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
