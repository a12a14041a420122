"""A feature for the tests of the server link: the store held by a request that takes its time, its
descriptors all taken, and an account damaged on disk."""

import os
import resource
import threading
import time

from base import request


@request("HoldStore", anonymous=True)
def hold_store(call):
    """Keeps the store's write lock for that long, as a server stopped in the middle of a block."""
    time.sleep(call.body.number("seconds"))


_held = []


@request("TakeDescriptors", anonymous=True)
def take_descriptors(call):
    """Opens "count" descriptors more, and keeps them. With "all", it opens as many as the process
    may have, which it lets go "seconds" later."""
    if call.body.bool("all", False):
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        resource.setrlimit(resource.RLIMIT_NOFILE, (min(len(os.listdir("/proc/self/fd")) + 64, hard), hard))
        taken = []
        _take_all(taken)
        # And this request's, once it has been answered.
        threading.Timer(0.3, _take_all, (taken,)).start()
        threading.Timer(call.body.number("seconds"), _let_go, (taken, soft, hard)).start()
        return None

    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    wanted = len(os.listdir("/proc/self/fd")) + call.body.int("count") + 64
    if soft < wanted:
        resource.setrlimit(resource.RLIMIT_NOFILE, (min(wanted, hard), hard))
    _held.extend(os.open(os.devnull, os.O_RDONLY) for _ in range(call.body.int("count")))
    # A new descriptor takes the lowest number free, such as this request's once it has been
    # answered: those are taken too, a moment later, so that the next link's is above them all.
    threading.Timer(0.3, _fill_below, (max(_held),)).start()
    return {"highest": max(_held)}


def _fill_below(highest):
    while (each := os.open(os.devnull, os.O_RDONLY)) < highest:
        _held.append(each)
    os.close(each)


def _take_all(taken):
    try:
        while True:
            taken.append(os.open(os.devnull, os.O_RDONLY))
    except OSError:
        pass


def _let_go(taken, soft, hard):
    for each in taken:
        os.close(each)
    resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard))


@request("DamageAccount", anonymous=True)
def damage_account(call):
    """Leaves the player's stored account cut short, as damage on disk would."""
    call.store._db.execute("UPDATE documents SET content = substr(content, 1, 40) WHERE name = ?",
                           (f"account/{call.body.int('player_id')}",))
