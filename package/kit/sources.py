"""Finds the feature sources and gathers the jobs that their declarations amount to."""

import importlib
from pathlib import Path

from kit import cache

ROOT = Path(__file__).resolve().parent.parent

# Loaded before all others, so that any feature can refine what it declares.
FIRST_FEATURE = "base"

_finishers = []
_emitters = []


class SourceError(Exception):
    """A mistake in a feature's sources."""


def code_digest(*modules):
    """Stands for these modules of the kit in a job's key, so that changing them redoes the job."""
    return cache.digest(*((ROOT / "kit" / f"{name}.py").read_bytes() for name in modules))


def finisher(function):
    """Registers a function that runs after every feature and may still declare things."""
    _finishers.append(function)
    return function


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
    # Latest first: a notation is registered after those that it is written in.
    for finish in reversed(_finishers):
        finish()

    return [job for emit in _emitters for job in emit()]
