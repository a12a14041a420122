"""Finds the feature sources and gathers the jobs that their declarations amount to."""

import importlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Loaded before all others, so that any feature can refine what it declares.
FIRST_FEATURE = "base"

_emitters = []


class SourceError(Exception):
    """A mistake in a feature's sources."""


def emitter(function):
    """Registers a function that yields jobs once every feature has been loaded."""
    _emitters.append(function)
    return function


def load_features():
    """Imports every features/<feature>/*.py whose name does not start with an underscore."""
    files = (ROOT / "features").glob("*/[!_]*.py")
    for file in sorted(files, key=lambda file: (file.parent.name != FIRST_FEATURE, file)):
        importlib.import_module(f"features.{file.parent.name}.{file.stem}")


def collect_jobs():
    return [job for emit in _emitters for job in emit()]
