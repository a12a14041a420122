"""The decorators by which features announce themselves, and the search for features."""

import importlib
import sys
from collections import defaultdict
from dataclasses import dataclass
from typing import Callable

PROFILES = ("new", "veteran", "at_war")
# What a profile's accounts are first. Every account is "new" before all.
PROFILE_BASES = {"at_war": ("veteran",)}


@dataclass(frozen=True)
class Handler:
    function: Callable
    ack: int = 0
    anonymous: bool = False


requests = {}
operations = defaultdict(dict)
routes = {}
request_preparers = []
operation_followers = []
login_sources = []
seeds = {profile: [] for profile in PROFILES}


def request(name, *, ack=0, anonymous=False):
    """`function(call)` answers the request `name` with the reply's members, or None. `ack` is its
    success code. An anonymous request needs no token and has no player."""
    return lambda function: _claim(requests, name, Handler(function, ack, anonymous), function)


def operation(request_name, *ops):
    """`function(call, op)` applies the operations with these "op" numbers, and may return members
    for the reply. The request needs no handler of its own."""
    def register(function):
        for op in ops:
            _claim(operations[request_name], op, function, function)
        return function
    return register


def before_request(function):
    """`function(call)` precedes every request of a player: for members that any of them may carry."""
    request_preparers.append(function)
    return function


def after_operation(function):
    """`function(call, op)` follows every operation of every request: for the totals they carry."""
    operation_followers.append(function)
    return function


def login_members(function):
    """`function(call)` gives members for the login reply. Objects are merged across features."""
    login_sources.append(function)
    return function


def seed(profile, *, order=0):
    """`function(call)` fills a fresh account, lower `order` first. Every account gets the "new"
    seeds; a veteran then gets the "veteran" ones."""
    def register(function):
        seeds[profile].append((order, function))
        seeds[profile].sort(key=lambda entry: entry[0])
        return function
    return register


def route(name):
    """`function(call)` answers a real-time request of a player who has entered the connector. Its
    result is the answer's "data"."""
    return lambda function: _claim(routes, name, function, function)


def load_features(folder):
    """Imports a folder's modules by name. One that starts with "_" is only a helper."""
    sys.path.append(str(folder.parent))
    for file in sorted(folder.glob("[!_]*.py")):
        importlib.import_module(f"{folder.name}.{file.stem}")


def _claim(table, key, entry, function):
    if key in table:
        raise ValueError(f"{function.__module__}: {key!r} already has a handler")
    table[key] = entry
    return function
