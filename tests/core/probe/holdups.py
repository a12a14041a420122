"""A feature for the tests of the server link: the store held by a request that takes its time, its
descriptors all taken, an account damaged on disk, and what an earlier version left and writes."""

import json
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


# What damage on disk, or a version that wrote otherwise, leaves of an account's stored bytes.
_DAMAGE = {
    "cut short": lambda stored, _: stored[:40],
    # One flipped bit in the hero's name, which SQLite still takes for JSON.
    "not UTF-8": lambda stored, _: stored.replace(b'"name": "', b'"name": "\xe4', 1),
    "a list": lambda *_: b"[]",
    "friends of text": lambda _, account: _shaped(account, friends="10001"),
    "a hero of text": lambda _, account: _shaped(account, hero="x"),
    "no player info": lambda _, account: _shaped(account, player_info=None),
}


def _shaped(account, **members):
    for key, value in members.items():
        account.pop(key) if value is None else account.update({key: value})
    return json.dumps(account).encode()


@request("DamageAccount", anonymous=True)
def damage_account(call):
    """Leaves the player's stored account as damage on disk would, by default cut short."""
    name = f"account/{call.body.int('player_id')}"
    stored, = call.store._db.execute("SELECT CAST(content AS BLOB) FROM documents WHERE name = ?",
                                     (name,)).fetchone()
    spoilt = _DAMAGE[call.body.text("kind", "cut short")](stored, json.loads(stored))
    # As damage on disk comes: past the store's triggers, which see only what SQLite writes.
    db = call.store._db
    triggers = db.execute("SELECT name, sql FROM sqlite_master WHERE type = 'trigger'").fetchall()
    for trigger, _ in triggers:
        db.execute(f"DROP TRIGGER {trigger}")
    db.execute("UPDATE documents SET content = CAST(? AS TEXT) WHERE name = ?", (spoilt, name))
    for _, sql in triggers:
        db.execute(sql)


@request("MendAccount", anonymous=True)
def mend_account(call):
    """Writes the player's "account" back whole, as a hand that mends it would."""
    call.store._db.execute("UPDATE documents SET content = ? WHERE name = ?",
                           (json.dumps(call.body.object("account")), f"account/{call.body.int('player_id')}"))


@request("StoreAsBefore", anonymous=True)
def store_as_before(call):
    """Leaves the store as a version that kept no table of what the others see of each account
    left it, for the server to open next."""
    db = call.store._db
    for kind, name in db.execute("SELECT type, name FROM sqlite_master WHERE name LIKE 'people%'"
                                 " OR type = 'trigger'").fetchall():
        if kind in ("table", "trigger"):
            db.execute(f"DROP {kind} IF EXISTS {name}")
    db.execute("PRAGMA user_version = 0")


@request("NameAsBefore", anonymous=True)
def name_as_before(call):
    """Gives the player's hero the "name", and the class "hero_id" to one who has none yet, as that
    version's server does beside this one on the folder: it writes the account, and nothing else."""
    name = f"account/{call.body.int('player_id')}"
    db = call.store._db
    account = json.loads(db.execute("SELECT content FROM documents WHERE name = ?", (name,)).fetchone()[0])
    account["hero"] |= {"name": call.body.text("name"),
                        "hero_id": call.body.int("hero_id", account["hero"]["hero_id"])}
    db.execute("INSERT OR REPLACE INTO documents VALUES (?, ?)", (name, json.dumps(account)))
