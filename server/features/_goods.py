"""The reward triples of the shop's tables, and the live operations that hold most of them."""

import calendar
import time

from features import _purse
from features._items import Bag
from features._legends import find_piece, gain_piece
from features._reports import window
from features._rewards import COINS, Kind, add_gift_soldiers, as_item
from features._spells import add_scrolls

DAY = 86400


def today(call):
    return call.now // DAY


def day_of_claim(call, free_then):
    """The day that a claim or purchase of a day's goods counts on. One that arrives in the first
    seconds of a day, within `_reports.window`, may have been made before its midnight and held
    back since: it counts on the day before if `free_then(yesterday)` says that day's claim was not
    taken."""
    day = today(call)
    return day - 1 if call.now % DAY < window(call) and free_then(day - 1) else day


def _instant(text):
    return calendar.timegm(time.strptime(text, "%Y-%m-%d %H:%M:%S"))


def operation_windows(call, type_id):
    """When operations of a type run, as [begin, end) in seconds, apart and in order."""
    windows = sorted((_instant(each["begin_time"]), _instant(each["end_time"]))
                     for operation in call.package.table("configs/operation.conf")["ops"]
                     if operation["type_id"] == type_id for each in operation["times"])
    merged = []
    for begin, end in windows:
        if merged and begin <= merged[-1][1]:
            merged[-1][1] = max(merged[-1][1], end)
        elif begin < end:
            merged.append([begin, end])
    return merged


def _operations_of(call, type_id):
    return [operation for operation in call.package.table("configs/operation.conf")["ops"]
            if operation["type_id"] == type_id]


def _running(operations, instant, grace=0):
    """The parameters of the first of the operations that runs at that instant, or ended no more
    than `grace` seconds before it; or None."""
    for operation in operations:
        if any(_instant(each["begin_time"]) <= instant < _instant(each["end_time"]) + grace
               for each in operation["times"]):
            return operation["attr"]
    return None


def current_operation(call, type_id, late=0):
    """The parameters of the first operation of a type that runs now; failing that, of the first
    that ended no more than `late` seconds ago; or None. One that runs comes first, as the game
    shows that one, even where the file lists one that has just ended ahead of it."""
    operations = _operations_of(call, type_id)
    running = _running(operations, call.now)
    return running if running is not None else _running(operations, call.now, late)


def operations_since(call, type_id, seconds):
    """The parameters of the operation of a type that ran at each second of the last `seconds`, as
    the game would have found it then: that of now first, and each once; None for a time when none
    ran. A report that the game made then, and that was held back since, may have been priced by it.
    """
    operations, earliest = _operations_of(call, type_id), call.now - seconds
    # What runs changes only at the second where a time of an operation begins or ends, so each
    # stretch between two of those is read at its latest second alone: the same as reading every
    # second, over what a failed transfer may make hours.
    latest = {instant - 1 for operation in operations for each in operation["times"]
              for instant in (_instant(each["begin_time"]), _instant(each["end_time"]))
              if earliest < instant <= call.now}
    found = []
    for instant in sorted(latest | {call.now}, reverse=True):
        if (attr := _running(operations, instant)) not in found:
            found.append(attr)
    return found


def as_reward(triple):
    """The object that the client makes an item of."""
    kind, which, amount = triple["t0"], triple["t1"], triple["t2"]
    if kind == Kind.LEGEND:
        return {"type": kind, "suit_id": which, "sub_id": amount}

    member = {Kind.CURRENCY: "money_type", Kind.SCROLL: "spell_id", Kind.SOLDIER: "id"}.get(kind, "item_type")
    return {"type": kind, member: which, "num": amount}


def give(call, triples, *, gain=_purse.gain):
    """Credits rewards, and returns the "item_ops" and "remain_items" of those for the bag. `gain`
    pays the coins and zeus among them."""
    items = []
    for triple in triples:
        kind, which, amount = triple["t0"], triple["t1"], triple["t2"]
        if kind == Kind.CURRENCY:
            gain(call, **{"coins" if which == COINS else "zeus": amount})
        elif kind == Kind.SCROLL:
            add_scrolls(call, which, amount)
        elif kind == Kind.SOLDIER:
            add_gift_soldiers(call, which, amount)
        elif kind != Kind.LEGEND:
            items.append(as_item(as_reward(triple)))
        elif not find_piece(call, which, amount):
            gain_piece(call, which, amount)
    return Bag(call).give(items)
