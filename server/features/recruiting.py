"""Recruiting: the queues at the login, the four operations on them, and the population limit."""

import logging

from base import Refusal, before_request, login_members, operation, request, seed
from features import _army, _daily, _hero, _purse, _queues, _tables, chat_shares, troop_levels

RECRUIT, CANCEL, FINISH_NOW, OPEN_QUEUE = range(4)
# Up to this level the queues are finished at once for nothing.
LAST_LEVEL_OF_FREE_RECRUITS = 10

log = logging.getLogger(__name__)


@seed("new")
def one_queue(call):
    call.account["recruit"] = {"queues": [_queues.new_queue()], "at": call.now}


@seed("veteran")
def second_queue(call):
    _queues.queues(call).append(_queues.new_queue())


def rows_of(queue):
    rows = [list(entry) for entry in queue["entries"]]
    if rows:
        rows[0] = [rows[0][0], rows[0][1] - 1, queue["left"]]
    return rows


@login_members
def recruit_tome(call):
    return {"recruit_boost_cd": _queues.tome_seconds_left(call)}


@login_members
def recruit_info(call):
    _within_the_population(call)
    _queues.follow_clock(call)
    info = {f"queue{index}": rows_of(queue) for index, queue in enumerate(_queues.queues(call))}
    return {"hero": {"recruit_info": info}, _army.OWN: call.account[_army.OWN]}


def _within_the_population(call):
    """The queues never hold more than the population has room for, and the client sums what they
    hold in 32 bits: a store may keep queues of billions from before the server held them to it,
    which would overflow every sum of the client's. What lies beyond the room is dropped, the last
    first, with a warning."""
    room = population_limit(call)
    for queue in _queues.queues(call):
        kept = []
        for class_id, count in queue["entries"]:
            cost = (_queues.recruit_config(call, class_id) or {}).get("popu", 0)
            fits = min(count, max(room, 0) // cost) if cost > 0 else count
            room -= max(fits, 0) * cost
            if fits:
                kept.append([class_id, fits])
        if kept != queue["entries"]:
            log.warning("player %s queued %s past the population, which now reads %s", call.player_id,
                        queue["entries"], kept)
            head = queue["entries"][0][0]
            queue["entries"] = kept
            if not kept or kept[0][0] != head:
                _queues.restart_head(call, queue)


@before_request
def follow_client(call):
    _queues.follow_client(call, call.body)


def queue_of(call, op):
    _queues.follow_client(call, op)
    queues = _queues.queues(call)
    return queues[op.int("queue_id", low=0, high=len(queues) - 1)]


def entry_of(queue, class_id):
    return next((entry for entry in queue["entries"] if entry[0] == class_id), None)


@operation("CommitRecruitOps", RECRUIT)
def recruit(call, op):
    queue, class_id = queue_of(call, op), op.int("soldier_id")
    config = _queues.recruit_config(call, class_id)
    if str(class_id) not in call.account["soldier_levels"] or not config:
        raise Refusal("the class is locked")

    # The client merges a run of equal operations into one. What the queues hold counts towards the
    # population, which they never take past its limit.
    count = op.int("num", low=1)
    if queued_population(call) + count * config["popu"] > population_limit(call):
        raise Refusal("the population has no room for them")
    _purse.must_pay(call, op, coins=config["cost"] * count)
    if entry := entry_of(queue, class_id):
        entry[1] += count
    else:
        queue["entries"].append([class_id, count])
        if len(queue["entries"]) == 1:
            _queues.restart_head(call, queue)
    _daily.count(call, _daily.Daily.RECRUIT, count)


def population_limit(call):
    """The level's, and the last raise's on top, as the client counts it."""
    raised = _tables.camp_table(call)["population_max_ex"].get(str(call.account["player_info"]["popu_max_lv"]), {})
    return call.account["hero"]["population"] + raised.get("value", 0)


def queued_population(call):
    return sum(count * _queues.recruit_config(call, class_id)["popu"]
               for queue in _queues.queues(call) for class_id, count in queue["entries"])


@operation("CommitRecruitOps", CANCEL)
def cancel(call, op):
    queue = queue_of(call, op)
    entry = entry_of(queue, op.int("soldier_id"))
    if not entry:
        raise Refusal("the class is not in the queue")

    entry[1] -= op.int("num", low=1)
    if entry[1] <= 0:
        was_head = entry is queue["entries"][0]
        queue["entries"].remove(entry)
        if was_head:
            _queues.restart_head(call, queue)


@operation("CommitRecruitOps", FINISH_NOW)
def finish_now(call, op):
    """The time that the queue still takes is bought with zeus, but by a young hero."""
    queue = queue_of(call, op)
    if _hero.level(call) > LAST_LEVEL_OF_FREE_RECRUITS:
        seconds = _queues.seconds_left(call, queue) - troop_levels.CLOCK_SLACK
        _purse.must_pay(call, op, zeus=chat_shares.price_of_time(call, seconds))
    _queues.deliver_all(call, queue)


@operation("CommitRecruitOps", OPEN_QUEUE)
def open_queue(call, op):
    _queues.follow_client(call, op)
    queues = _queues.queues(call)
    if op.int("queue_id", high=_queues.QUEUE_COUNT - 1) != len(queues):
        raise Refusal("that is not the next queue")
    # The camp's table prices the second queue and the third, by their numbers from 1.
    prices = _tables.camp_table(call)["equip"]["open_queue"]
    _purse.must_pay(call, op, zeus=prices[str(len(queues) + 1)]["zeus"])
    queues.append(_queues.new_queue())


@request("PopuMaxUpgrade")
def raise_population_limit(call):
    info, level = call.account["player_info"], call.body.int("level")
    steps = _tables.camp_table(call)["population_max_ex"]
    if level != info["popu_max_lv"] + 1 or str(level) not in steps:
        raise Refusal("that is not the next raise")

    troop_levels.must_pay(call, zeus=steps[str(level)]["cost"])
    _purse.accept_totals(call, call.body)
    info["popu_max_lv"] = level
