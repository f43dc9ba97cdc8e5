#!/usr/bin/env python3
"""Fails when a source file's includes are not in the order .clang-format gives them.

Only the lines of includes are given to clang-format, so nothing else of a file is judged. With --fix the files
are rewritten in that order instead. --self-test shows on two small files that the check tells one from the other.

usage: check_include_order.py [--fix] [--clang-format PATH] ROOT
       check_include_order.py --self-test [--clang-format PATH] ROOT
"""
import argparse
import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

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
    return sorted(root / name for name in listed
                  if name.endswith((".cpp", ".h")) and not any(name.startswith(skip) for skip in SKIP))


def ordered(clang_format, path):
    """The file's text, and its text with the includes ordered."""
    text = path.read_text()
    ranges = include_ranges(text.splitlines())
    if not ranges:
        return text, text
    # The nearest .clang-format above the file holds, as for a run of clang-format on it.
    command = [clang_format, "--style=file", "--assume-filename=" + str(path)]
    command += ["--lines=%d:%d" % r for r in ranges]
    return text, subprocess.run(command, input=text, check=True, capture_output=True, text=True).stdout


def out_of_order(clang_format, paths, fix):
    found = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        for path, (text, result) in zip(paths, pool.map(lambda p: ordered(clang_format, p), paths)):
            if result != text:
                found.append(path)
                if fix:
                    path.write_text(result)
    return found


def self_test(clang_format, root):
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        shutil.copy(root / ".clang-format", folder / ".clang-format")
        good = folder / "Good.cpp"
        good.write_text('#include "Good.h"\n\n#include <unistd.h>\n\n#include <string>\n\n#include "A.h"\n'
                        '#include "b/B.h"\n\nint x;\n')
        bad = folder / "Bad.cpp"
        bad.write_text('#include <string>\n#include "b/B.h"\n#include "A.h"\n\nint x;\n')
        found = out_of_order(clang_format, [good, bad], fix=False)
        if found != [bad]:
            print("self-test: expected only Bad.cpp out of order, found", [p.name for p in found])
            return 1
        out_of_order(clang_format, [bad], fix=True)
        if out_of_order(clang_format, [bad], fix=False):
            print("self-test: Bad.cpp is still out of order after --fix")
            return 1
    print("self-test: the check tells ordered includes from others, and --fix orders them")
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--fix", action="store_true")
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("--clang-format", default="clang-format")
    parser.add_argument("root", type=pathlib.Path)
    args = parser.parse_args()
    root = args.root.resolve()
    if args.self_test:
        return self_test(args.clang_format, root)
    found = out_of_order(args.clang_format, sources(root), args.fix)
    for path in found:
        print(("ordered the includes of " if args.fix else "includes out of order: ") + str(path.relative_to(root)))
    if found and not args.fix:
        print("run tests/format/check_include_order.py --fix . to order them as .clang-format says")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
