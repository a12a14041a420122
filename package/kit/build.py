"""Brings the output folder up to date, redoing only the jobs whose key has changed."""

import json
import multiprocessing
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from typing import Callable

from kit import cache
from kit.sources import SourceError

MANIFEST = ".manifest.json"

# Workers are forked and find their jobs here: closures cannot be sent to them.
_pending = []


@dataclass
class Job:
    """Makes the files `paths`. `make()` returns their bytes, in the same order."""

    paths: tuple
    key: str
    make: Callable
    slow: bool = True  # Slow jobs are cached, and run side by side.


def ready_job(path, content):
    """A job for content, text or bytes, that is already at hand."""
    data = content.encode() if isinstance(content, str) else content
    return Job((path,), cache.digest(data), lambda: (data,), slow=False)


def run(jobs, out, cache_folder):
    """Returns the number of files written."""
    cache.open_at(cache_folder)
    wanted = _keys_by_path(jobs)
    present = _read_manifest(out)

    def is_stale(job):
        return any(present.get(path) != job.key or not (out / path).exists() for path in job.paths)

    stale = [job for job in jobs if is_stale(job)]
    _fill_cache([job for job in stale if job.slow and not cache.holds(job.key)])

    for job in stale:
        contents = cache.fetch(job.key, job.make) if job.slow else job.make()
        for path, data in zip(job.paths, contents):
            cache.write_atomically(out / path, data)

    for path in present.keys() - wanted.keys():
        (out / path).unlink(missing_ok=True)

    cache.write_atomically(out / MANIFEST, json.dumps(wanted, sort_keys=True).encode())
    return sum(len(job.paths) for job in stale)


def _keys_by_path(jobs):
    keys = {}
    for job in jobs:
        for path in job.paths:
            if path in keys:
                raise SourceError(f"{path} is made twice")
            keys[path] = job.key
    return keys


def _read_manifest(out):
    try:
        return json.loads((out / MANIFEST).read_text())
    except (OSError, ValueError):
        return {}


def _fill_cache(jobs):
    if len(jobs) < 2:
        return

    _pending[:] = jobs
    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
        list(pool.map(_run_pending, range(len(jobs))))


def _run_pending(index):
    job = _pending[index]
    cache.fetch(job.key, job.make)
