"""The maps' missions. The client judges them; the server keeps what it reports."""

import logging
from collections import Counter

from base import Refusal, login_members, operation, seed
from base.fields import INT32_MAX
from features import _map_tables, _maps
from features._items import ENDLESS_STACK
from features._rewards import take_mission_rewards

REPORT, TAKE_REWARDS = 22, 23
FINISH_IN_TIME = 19
# The missions whose progress the client keeps as a set of ids: of the map's objects that have been
# found or visited, of the tiles that have been cleared of fog, or of the banned things that were
# used. Every other mission's progress is a number.
FINDING, EXPLORING, AVOIDING = (0, 1, 11, 12), 20, (5, 6, 24)
# A map has at most 128 tiles a side, and a tile's id is its row times the columns, plus its column.
MOST_TILES = 128 * 128

log = logging.getLogger(__name__)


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
    for map_id, record in call.account["missions"].items():
        for state in record["missions"]:
            _repair(call, map_id, state)
    return {"map": {"missions": current_record(call)["missions"]}, "all_map_missions": call.account["missions"]}


def _repair(call, map_id, state):
    """A list that a store kept before, of ids that the mission does not collect or named twice,
    reads as what is left of it: the game sends it back with the mission's next report, which would
    be refused each time."""
    progress = state.get("progress")
    if not isinstance(progress, list):
        return
    _, mission = _configured_mission(call, state.get("name"))
    collectable = _collectable(call, int(map_id), mission) if mission else set()
    fit = [each for each in dict.fromkeys(progress)
           if type(each) is int and 0 <= each <= INT32_MAX and each in collectable]
    if fit != progress:
        log.warning("mission %.40r of player %s kept %d ids that it does not collect, which are left out",
                    state.get("name"), call.player_id, len(progress) - len(fit))
        state["progress"] = fit if mission else 0


@operation("CommitMapOps", REPORT)
def report(call, op):
    name = op.text("mission_name")
    states = (state for record in call.account["missions"].values() for state in record["missions"])
    state = next((state for state in states if state["name"] == name), None)
    if state is None:
        raise Refusal("no such mission has been started")

    if not state["rewarded"]:
        state |= {"completed": op.bool("completed"), "progress": _progress(call, op, name)}


def _progress(call, op, name):
    """A count or a starting time, or the ids of what has been collected so far. A list is kept only
    as the mission's own ids, each once, so that what is kept stays within what the map holds."""
    map_id, mission = _configured_mission(call, name)
    if mission is None or not isinstance(op.get("progress"), list):
        return op.int("progress", 0, low=0)

    ids = op.list("progress")
    if not all(type(each) is int and 0 <= each <= INT32_MAX for each in ids):
        raise Refusal('"progress" holds something other than ids')
    if len(set(ids)) != len(ids):
        raise Refusal('"progress" names an id twice')
    if not set(ids) <= _collectable(call, map_id, mission):
        raise Refusal(f'"progress" names what mission {name} does not collect')
    return ids


def _configured_mission(call, name):
    """The map and the package's entry of a mission, or None for one that keeps no ids."""
    for entry in call.package.table("maps/missions.conf")["mission_conf"]:
        for mission in entry["map_missions"]:
            if mission["name"] == name and mission["type"] in (*FINDING, EXPLORING, *AVOIDING):
                return entry["map_id"], mission
    return None, None


def _collectable(call, map_id, mission):
    if mission["type"] in FINDING:
        return set(_map_tables.objects(call, map_id))
    if mission["type"] == EXPLORING:
        return set(range(MOST_TILES))
    return set(mission.get("limit", []))


@operation("CommitMapOps", TAKE_REWARDS)
def take_rewards(call, op):
    """The game takes the rewards of the map's completed missions that wait for it, and says what
    it put into the bag, the spell book and the army. That is given from the rewards of missions not
    rewarded yet, each once, the completed ones first; a claim beyond them is refused."""
    record = current_record(call)
    completed = [state for state in record["missions"] if state["completed"]]
    items = {mission["name"]: mission.get("reward", {}).get("items", {})
             for mission in configured(call, _maps.current_id(call))}
    claimed = _claimed(op)
    waiting = [state for state in record["missions"] if not state["rewarded"]]
    for state in sorted(waiting, key=lambda state: not state["completed"]):
        reward = items.get(state["name"], {})
        if state["completed"] or any(claimed[kind] > 0 for kind in reward):
            state["rewarded"] = True
            claimed.subtract(reward)
    if any(count > 0 for count in claimed.values()):
        raise Refusal("the operation takes more than the missions' rewards")

    record["star"] = max(record["star"], len(completed))
    take_mission_rewards(call, [], op)  # No mission gives equipment.


def _claimed(op):
    """What the operation says went into the bag, the spell book and the army, by item type."""
    claimed = Counter()
    stacks = op.object("item_ops", {})
    for key in stacks:
        for item_op in stacks.objects(key):
            claimed[key] += item_op.int("added" if "added" in item_op else "count", low=1, high=ENDLESS_STACK)
    for member in ("add_spells", "add_soldiers"):
        counts = op.object(member, {})
        for key in counts:
            claimed[key] += counts.int(key, low=0)
    return claimed
