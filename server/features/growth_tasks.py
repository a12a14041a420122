"""The growth tasks. Their progress is read off the account, and each line shows one at a time."""

from collections import namedtuple

from base import Refusal, login_members, request, seed
from features import _maps, _purse
from features._items import BLUE, GOLD, PURPLE, is_equipment

Task = namedtuple("Task", "id total extra coins zeus")

EQUIPMENT_LEVEL, EQUIPMENT_COLOR, TROOP_LEVEL, CLEAR_MAP = 1, 2, 5, 10

# The campaign's tasks name these ids as their conditions.
LINES = {
    CLEAR_MAP: (Task(1001, 1, 3, 500, 5), Task(1002, 1, 6, 2000, 10), Task(1003, 1, 9, 5000, 20),
                Task(1004, 1, 13, 20000, 50)),
    TROOP_LEVEL: (Task(501, 2, 3, 800, 5), Task(502, 4, 5, 4000, 15), Task(503, 6, 10, 30000, 60)),
    EQUIPMENT_LEVEL: (Task(101, 3, 5, 600, 5), Task(102, 5, 15, 4000, 15), Task(103, 7, 30, 20000, 40)),
    EQUIPMENT_COLOR: (Task(201, 2, BLUE, 800, 5), Task(202, 3, GOLD, 5000, 20), Task(203, 4, PURPLE, 25000, 60)),
}


def equipment(call):
    packs = call.account["items"]
    return [item for pack in ("bag", "equip") for item in packs[pack].values() if is_equipment(item["item_type"])]


def troop_levels(call):
    return [troop["level"] for troop in call.account["soldier_levels"].values()]


MEASURES = {
    CLEAR_MAP: lambda call, map_id: int(map_id in _maps.world(call)["finished"]),
    TROOP_LEVEL: lambda call, level: sum(each >= level for each in troop_levels(call)),
    EQUIPMENT_LEVEL: lambda call, level: sum(piece["level"] >= level for piece in equipment(call)),
    EQUIPMENT_COLOR: lambda call, color: sum(piece["color"] >= color for piece in equipment(call)),
}


def current_tasks(call):
    """The first unrewarded task of each line, as the client reads it."""
    for kind, line in LINES.items():
        task = next((task for task in line if task.id not in call.account["growth_rewarded"]), None)
        if task:
            yield {"task_id": task.id, "task_type": kind, "total": task.total, "require_y": task.extra,
                   "progress": min(MEASURES[kind](call, task.extra), task.total),
                   "reward": task.coins, "reward_zeus": task.zeus, "rewarded": 0}


def listing(call):
    return {"tasks": list(current_tasks(call)), "finished": call.account["growth_rewarded"]}


@seed("new")
def nothing_rewarded(call):
    call.account["growth_rewarded"] = []


@login_members
def growth_tasks(call):
    return {"common_task": listing(call)}


@request("GetCommonTasks")
def get_growth_tasks(call):
    return {"data": listing(call)}


@request("RewardCommonTask")
def reward_growth_task(call):
    task_id = call.body.int("task_id")
    task = next((task for task in current_tasks(call) if task["task_id"] == task_id), None)
    if not task or task["progress"] < task["total"]:
        raise Refusal("the task has no reward waiting")

    call.account["growth_rewarded"].append(task_id)
    _purse.gain(call, coins=task["reward"], zeus=task["reward_zeus"])
