"""Today's tasks. A feature reports what the player has done: `_daily.count(call, Daily.RECRUIT)`."""

import enum

DAY = 86400
TASKS_A_DAY = 10


class Daily(enum.IntEnum):
    WIN_ON_MAP, CLEAR_MAP, REST = 1, 2, 3
    EARN_COINS, GET_EQUIPMENT = 10, 13
    IDENTIFY, RECRUIT, COMPOSE_GEM = 30, 31, 33
    DRINK_HP, SPEND_ACTION_POINTS, UPGRADE_TROOPS, UPGRADE_SPELL = 40, 44, 48, 49


# What finishes each, and the coins that it pays.
GOALS = {
    Daily.WIN_ON_MAP: (5, 500), Daily.CLEAR_MAP: (1, 800), Daily.REST: (2, 300),
    Daily.EARN_COINS: (3000, 400), Daily.GET_EQUIPMENT: (2, 400), Daily.IDENTIFY: (2, 400),
    Daily.RECRUIT: (10, 300), Daily.COMPOSE_GEM: (2, 400), Daily.DRINK_HP: (2, 300),
    Daily.SPEND_ACTION_POINTS: (100, 500), Daily.UPGRADE_TROOPS: (2, 600), Daily.UPGRADE_SPELL: (2, 600),
}


def new_task(kind):
    return {"type": int(kind), "total": GOALS[kind][0], "progress": 0, "rewarded": 0}


def today(call):
    """The stored "tasks" and "opened" chests, dealt anew when the day has changed. The last day's
    stay as "last_day" until the next deal."""
    day, stored = int(call.now // DAY), call.account.setdefault("daily_tasks", {})
    if stored.get("day") != day:
        kinds = list(GOALS)
        if "tasks" in stored:
            stored["last_day"] = {"tasks": stored["tasks"], "opened": stored["opened"]}
        stored |= {"day": day, "opened": [],
                   "tasks": [new_task(kinds[(day + turn) % len(kinds)]) for turn in range(TASKS_A_DAY)]}
    return stored


def shown_lists(call):
    """Today's list, then the last day's, which the game shows until it next reads the list: a tab
    that was open at midnight takes what waited there."""
    stored = today(call)
    return [stored, *([stored["last_day"]] if "last_day" in stored else [])]


def find(call, kind):
    return next((task for task in today(call)["tasks"] if task["type"] == kind), None)


def count(call, kind, amount=1):
    if amount > 0 and (task := find(call, kind)):
        task["progress"] = min(task["progress"] + amount, task["total"])
