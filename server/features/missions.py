"""The maps' missions. The client judges them; the server keeps what it reports."""

from base import Refusal, login_members, operation, seed
from base.fields import INT32_MAX
from features import _maps
from features._rewards import take_mission_rewards

REPORT, TAKE_REWARDS = 22, 23
FINISH_IN_TIME = 19


def configured(call, map_id):
    maps = call.package.table("maps/missions.conf")["mission_conf"]
    return next((entry["map_missions"] for entry in maps if entry["map_id"] == map_id), [])


def fresh_state(call, mission):
    return {"name": mission["name"], "completed": False, "rewarded": False,
            "progress": int(call.now) if mission["type"] == FINISH_IN_TIME else 0}


def record_of(call, map_id):
    """The map's "star" and "missions", to change in place."""
    fresh = [fresh_state(call, mission) for mission in configured(call, map_id)]
    return call.account["missions"].setdefault(str(map_id), {"star": 0, "missions": fresh})


def current_record(call):
    """A map that has been begun afresh starts its missions anew, but for those already rewarded."""
    map_id, visit = _maps.current_id(call), _maps.current(call)
    record = record_of(call, map_id)
    if not visit.get("missions_begun"):
        visit["missions_begun"] = True
        for state, mission in zip(record["missions"], configured(call, map_id)):
            if not state["rewarded"]:
                state |= fresh_state(call, mission)
    return record


@_maps.map_members
def missions_of_the_map(call, _map_id):
    return {"map_missions": current_record(call)["missions"]}


@seed("new")
def no_stars(call):
    call.account["missions"] = {}


@seed("veteran")
def early_stars(call):
    for map_id, stars in {1: 3, 2: 3, 3: 2, 4: 2, 5: 3, 14: 1, 6: 2, 7: 1, 8: 2, 9: 1}.items():
        record = record_of(call, map_id)
        record["star"] = stars
        for state in record["missions"][1:1 + stars]:
            state |= {"completed": True, "rewarded": True}


@login_members
def missions(call):
    return {"map": {"missions": current_record(call)["missions"]}, "all_map_missions": call.account["missions"]}


@operation("CommitMapOps", REPORT)
def report(call, op):
    name = op.text("mission_name")
    states = (state for record in call.account["missions"].values() for state in record["missions"])
    state = next((state for state in states if state["name"] == name), None)
    if state is None:
        raise Refusal("no such mission has been started")

    if not state["rewarded"]:
        state |= {"completed": op.bool("completed"), "progress": _progress(op)}


def _progress(op):
    """A count or a starting time, or the ids of what has been collected so far."""
    if not isinstance(op.get("progress"), list):
        return op.int("progress", 0, low=0)
    ids = op.list("progress")
    if not all(type(each) is int and 0 <= each <= INT32_MAX for each in ids):
        raise Refusal('"progress" holds something other than ids')
    return ids


@operation("CommitMapOps", TAKE_REWARDS)
def take_rewards(call, op):
    record = current_record(call)
    completed = [state for state in record["missions"] if state["completed"]]
    for state in completed:
        state["rewarded"] = True

    record["star"] = max(record["star"], len(completed))
    take_mission_rewards(call, [], op)  # No mission gives equipment.
