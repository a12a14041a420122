"""The battles of the task campaign. The client judges them; the server pays the last round."""

from base import Refusal, request
from features import _achievements, _fights, _purse
from features._achievements import Achievement
from features._fights import WON

CATEGORIES = ("tutorial_task", "exercise_task", "restrict_task")


@request("TaskBattleResult")
def take_result(call):
    category = call.body.int("task_type", low=0, high=len(CATEGORIES) - 1)
    task = _task(call, category, call.body.int("task_index", low=0))
    rounds = len(task["formations"])
    fought = call.body.int("round", low=1, high=rounds)
    _fights.take_costs(call)

    won = _fights.result(call) == WON
    if not won or fought < rounds:
        return {**_fights.grant(call), **_purse.balances(call)}

    _fights.count_kills(call)
    finished = call.account["player_info"].setdefault(f"task{category}", [])
    first_time = task["id"] not in finished
    if first_time:
        finished.append(task["id"])
        # The game counts the task toward its achievement as it wins it, and collects that.
        _achievements.add(call, Achievement.TASKS_FINISHED)

    rewards = task["global"] if first_time else {"exp": 0, "purse": 0}
    reply = _fights.grant(call, exp=rewards["exp"], money=rewards["purse"])
    if first_time and task["item"].get("itemType"):
        prize = task["item"]
        reply |= _fights.give_spoils(call, [{"item_type": prize["itemType"], "look_id": prize["lookID"],
                                              "color": prize["colorID"], "level": prize["lvID"]}])
    return {**reply, **_purse.balances(call)}


def _task(call, category, index):
    """The client counts the tasks of a category from 0."""
    tasks = call.package.table("configs/task.conf")["task_conf"][CATEGORIES[category]]
    if index >= len(tasks):
        raise Refusal(f"there is no task {index} of {CATEGORIES[category]}")
    return {"id": index, **tasks[index]}
