"""A store of finished work, addressed by a digest of everything that went into it.

Entries never change and appear atomically, so several checkouts can share one store.
"""

import hashlib
import os
import pickle

_folder = None


def open_at(folder):
    global _folder
    _folder = folder


def digest(*parts):
    """A key for bytes, or for values whose repr() describes them fully."""
    hasher = hashlib.sha1()
    for part in parts:
        hasher.update(part if isinstance(part, bytes) else repr(part).encode())
    return hasher.hexdigest()


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)


def _entry(key):
    return _folder / key[:2] / key[2:]


def holds(key):
    return _entry(key).exists()


def fetch(key, make):
    """The value stored under `key`; `make()` supplies it the first time."""
    if holds(key):
        return pickle.loads(_entry(key).read_bytes())

    value = make()
    write_atomically(_entry(key), pickle.dumps(value))
    return value
