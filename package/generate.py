#!/usr/bin/python3
"""Generates the sample resource package from the sources under features/. See README.md."""

import argparse
import os
import sys
from pathlib import Path


def default_cache():
    home = os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache"
    return Path(home) / "varnhollow" / "package"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to fill")
    parser.add_argument("--cache", type=Path, default=default_cache(),
                        help="where finished pictures and sounds are kept (default: %(default)s)")
    arguments = parser.parse_args()

    # Set before the kit is imported, so that nothing is written into the source tree.
    sys.pycache_prefix = str(arguments.cache / "bytecode")
    from kit import build, sources

    try:
        sources.load_features()
        written = build.run(sources.collect_jobs(), arguments.out, arguments.cache)
    except sources.SourceError as error:
        sys.exit(f"package: error: {error}")

    print(f"package: {written} files written to {arguments.out}")


if __name__ == "__main__":
    main()
