"""The daily tasks and their chests."""

from base import Refusal, login_members, operation, request, seed
from features import _daily, _purse
from features._rewards import COINS, Kind, take_rewards

FIRST_LEVEL = 8
REFRESH_ZEUS = 5
CHESTS = {3: 5, 6: 10, 10: 25}  # Finished tasks to zeus.
TAKE_TASK_REWARD = 27
LAST = 100


def is_finished(task):
    return task["progress"] >= task["total"]


def rewards_of(task):
    return [{"type": Kind.CURRENCY, "money_type": COINS, "num": _daily.GOALS[task["type"]][1]}]


def shown(task):
    return {**task, "reward": rewards_of(task)}


def listing(call):
    day = _daily.today(call)
    return {"limit_level": FIRST_LEVEL, "refresh_cost": REFRESH_ZEUS,
            "tasks": [shown(task) for task in day["tasks"]],
            "grade_reward": [{"num": needed, "reward": zeus, "rewarded": int(needed in day["opened"])}
                             for needed, zeus in CHESTS.items()]}


@seed("new", order=LAST)
@seed("veteran", order=LAST)
def nothing_done_today(call):
    """What the other seeds have given was not earned."""
    call.account["daily_tasks"] = {}


@login_members
def daily_tasks(call):
    return {"daily_task": listing(call)}


@request("GetDailyTasks")
def get_daily_tasks(call):
    return {"data": listing(call)}


@operation("CommitBagOps", TAKE_TASK_REWARD)
def take_task_reward(call, op):
    kind = op.int("task_type")
    task = next((task for listed in _daily.shown_lists(call) for task in listed["tasks"]
                 if task["type"] == kind and is_finished(task) and not task["rewarded"]), None)
    if not task:
        raise Refusal("the task has no reward waiting")

    task["rewarded"] = 1
    take_rewards(call, rewards_of(task), op.object("produce"))


@request("RewardDailyTask")
def open_chest(call):
    needed = call.body.int("grade")
    day = next((listed for listed in _daily.shown_lists(call)
                if needed not in listed["opened"] and sum(map(is_finished, listed["tasks"])) >= needed), None)
    if needed not in CHESTS or not day:
        raise Refusal("the chest is not due")

    day["opened"].append(needed)
    _purse.gain(call, zeus=CHESTS[needed])


@request("RefreshDailyTask")
def swap_task(call):
    old_kind = call.body.int("task_type")
    task = _daily.find(call, old_kind)
    if not task or task["rewarded"]:
        raise Refusal("the task cannot be swapped")

    _purse.pay(call, zeus=REFRESH_ZEUS)
    task |= _daily.new_task(next(kind for kind in _daily.GOALS if not _daily.find(call, kind)))
    return {"data": {"task": shown(task), "old_task_type": old_kind}}
