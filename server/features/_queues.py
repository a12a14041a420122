"""The recruit queues.

While the client plays, its clock rules: it tells the head of each queue, and the server delivers
whatever stood before that. Only the time between two logins is counted here, as fast as the game
counts it: the recruit tome, the league's skill and the event of faster recruiting speed it up.
"""

import math

from features import _army, _goods, _leagues, _maps, _tally
from features._tables import camp_table

QUEUE_COUNT = 3
# What the recruit tome adds to the speed of recruiting while it lasts, the league's skill that
# adds its value in percent, and the event that adds as much again.
TOME_BONUS = 9
RECRUITING_SKILL = 4
FASTER_RECRUITING = 3


def new_queue():
    """Each of "entries" is [class id, count]; "left" is the seconds of the unit in progress."""
    return {"entries": [], "left": 0}


def queues(call):
    return call.account["recruit"]["queues"]


def recruit_config(call, class_id):
    return next((row for row in camp_table(call)["arms_create_conf"] if row["armsID"] == class_id), None)


def restart_head(call, queue):
    queue["left"] = recruit_config(call, queue["entries"][0][0])["time"] if queue["entries"] else 0


def deliver(call, queue, count):
    """Finishes that many units of the head. They wait for a hero who is away."""
    head = queue["entries"][0]
    _army.add(call, head[0], count, in_camp=not _maps.world(call)["in_camp"])
    head[1] -= count
    if head[1] == 0:
        del queue["entries"][0]
    restart_head(call, queue)


def seconds_left(call, queue):
    """Until the whole queue is recruited: the unit in progress, and those behind it."""
    entries = queue["entries"]
    return queue["left"] + sum(recruit_config(call, class_id)["time"] * (count - (index == 0))
                               for index, (class_id, count) in enumerate(entries)) if entries else 0


def deliver_all(call, queue):
    while queue["entries"]:
        deliver(call, queue, queue["entries"][0][1])


def follow_client(call, fields):
    """Catches up with the "curr_recruit_state" of a request or an operation, if it has one."""
    for queue, head in zip(queues(call), fields.objects("curr_recruit_state", [])):
        _follow_head(call, queue, head)
        call.account["recruit"]["at"] = call.now


def _follow_head(call, queue, head):
    class_id, entries = head.int("id"), queue["entries"]
    if class_id == 0:
        deliver_all(call, queue)
    elif any(entry[0] == class_id for entry in entries):
        while entries[0][0] != class_id:
            deliver(call, queue, entries[0][1])
        deliver(call, queue, max(entries[0][1] - 1 - head.int("num", low=0), 0))
        queue["left"] = head.int("time", low=0)


def lengthen_tome(call, item_type):
    """A tome read now adds its time to what is left of the last one, as the game adds it."""
    tomes = camp_table(call)["other"]["item_exp_double"]
    seconds, boost = tomes.get(str(item_type), {}).get("cd", 0), call.account.get("recruit_boost")
    since = boost["since"] if boost and boost["until"] > call.now else call.now
    call.account["recruit_boost"] = {"since": since,
                                     "until": call.now + _tally.capped(tome_seconds_left(call), seconds)}


def tome_seconds_left(call):
    boost = call.account.get("recruit_boost")
    return max(boost["until"] - call.now, 0) if boost else 0


def _overlap(since, until, begin, end):
    return max(min(until, end) - max(since, begin), 0)


def league_percent(call):
    """What the league's skill adds to the speed, as the game reads it at its login and keeps until
    the next: a skill raised meanwhile, a league left or joined, changes its speed only then."""
    return call.account["recruit"].get("league_percent", _leagues.skill_value(call, RECRUITING_SKILL))


def recruiting_seconds(call, since, until):
    """The seconds of recruiting that the game counts from `since` to `until`: one a second, and
    more while a tome lasts, with the league's skill and while the event of faster recruiting runs."""
    league = league_percent(call) / 100
    boost = call.account.get("recruit_boost")
    tome = _overlap(since, until, boost["since"], boost["until"]) if boost else 0
    event = sum(_overlap(since, until, begin, end)
                for begin, end in _goods.operation_windows(call, FASTER_RECRUITING))
    return (until - since) * (1 + league) + TOME_BONUS * tome + event


def follow_clock(call):
    state = call.account["recruit"]
    since = min(state["at"], call.now)
    for queue in state["queues"]:
        seconds = recruiting_seconds(call, since, call.now)
        while queue["entries"] and seconds >= queue["left"]:
            seconds -= queue["left"]
            deliver(call, queue, 1)
        if queue["entries"]:
            queue["left"] = math.ceil(queue["left"] - seconds)
    state["at"] = call.now
    state["league_percent"] = _leagues.skill_value(call, RECRUITING_SKILL)


def switch_line(call, class_id):
    """The units of the class's line become that class."""
    for queue in queues(call):
        for entry in queue["entries"]:
            if entry[0] // 10 == class_id // 10:
                entry[0] = class_id
