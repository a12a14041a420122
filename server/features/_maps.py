"""Where a player is in the world, for every feature that acts on the map.

    _maps.take_progress(call)              # the action points, position and "explore" of a request
    _maps.defeat(call, object_id)

The account's "world" says which map is current, and keeps each map that was begun under "maps".
"""

import logging
import re

from base import Refusal
from base.fields import Fields
from features import _army, _hero, _leagues, _map_tables

FIRST_MAP = 1
PRESENT, DEFEATED = 0, 1
NOWHERE = {"vposition": ""}

_NUMBER = r"-?\d{1,9}(\.\d{1,9})?"
_POINT = re.compile(f"{_NUMBER},{_NUMBER}", re.ASCII)
_ID = re.compile(r"\d{1,10}", re.ASCII)
_IDS = re.compile(r"(\d{1,10},)*(\d{1,10})?", re.ASCII)
# The fog as the client writes it: a letter from "a" to "p" for each quarter of a tile, on a map of
# up to 128 tiles a side.
_FOG = re.compile(r"[a-p]{0,65536}")

log = logging.getLogger(__name__)

_member_sources = []


def map_members(function):
    """`function(call, map_id)` runs in "ChangeMap", and gives members for its reply."""
    _member_sources.append(function)
    return function


def members_of_features(call, map_id):
    return {key: value for source in _member_sources for key, value in source(call, map_id).items()}


def world(call):
    return call.account["world"]


def current_id(call):
    return world(call)["map_id"]


def current(call):
    """The stored state of the map that the player stands on."""
    if str(current_id(call)) not in world(call)["maps"]:
        begin(call, current_id(call))
    state = world(call)["maps"][str(current_id(call))]
    _repair(call, state)
    return state


def begin(call, map_id):
    """Starts the map afresh."""
    world(call)["maps"][str(map_id)] = {
        "tables": _map_tables.stock(call, map_id), "hero_position": NOWHERE, "fog": "",
        "explored": {"explored": "", "lighted": "", "state": {}}, "injured_npc": {}, "task": [],
        "taken": []}


def describe(call):
    """The members that the login's "map" and the reply to "ChangeMap" have in common."""
    map_id, state = current_id(call), current(call)
    return {**state["tables"], "enemy_rewards": _map_tables.enemy_rewards(call, map_id),
            **{key: state[key] for key in ("hero_position", "explored", "task")}, **shared_members(call)}


def shared_members(call):
    """What the allies on the group-boss map have in common. Other maps have none."""
    if current_id(call) != _map_tables.GROUP_BOSS:
        return {}

    state = current(call)
    return {"hgvg_closed": False,
            "hgvg_state": {"obj_state": state["explored"]["state"], "boss_state": boss_health(call),
                           "ally_state": [], "fog": state["fog"]}}


def boss_health(call):
    """By object id, on the group-boss map. To change in place."""
    return current(call).setdefault("boss_state", _map_tables.group_boss_health(call))


def find_object(call, object_id):
    """The side file's record; refuses an id that the current map does not have."""
    record = _map_tables.objects(call, current_id(call)).get(object_id)
    if record is None:
        raise Refusal(f"map {current_id(call)} has no object {object_id}")
    return record


def take_progress(call):
    """From the members of the body that every commit and fight result carries."""
    state = current(call)
    set_action_points(call, call.body.int("action_point", low=0))
    state["hero_position"] = _position(call.body.object("hero_position", state["hero_position"]))

    # What is defeated stays so, even if the client has not heard of it yet.
    explore = call.body.object("explore", state["explored"])
    state["explored"] = {"explored": _ids(explore, "explored"), "lighted": _ids(explore, "lighted"),
                         "state": _unit_states(explore) | state["explored"]["state"]}


def _repair(call, state):
    """A store may keep the place and the ids that a server took before it read them as the game
    writes them. The game sends them back as its login gave them, with each commit on the map,
    which would be refused each time and send the player back to the login: what is unfit reads as
    nowhere and as nothing explored."""
    explore = state["explored"] = state["explored"] if isinstance(state["explored"], dict) else {}
    unfit = []
    try:
        _position(Fields.of(state["hero_position"]))
    except Refusal:
        unfit.append("the hero's place")
        state["hero_position"] = NOWHERE
    for key in ("explored", "lighted"):
        try:
            explore[key] = _ids(Fields.of(explore), key)
        except Refusal:
            unfit.append(f'"{key}"')
            explore[key] = ""
    states = explore.get("state")
    fit = {key: value for key, value in states.items()
           if _ID.fullmatch(key) and value in (PRESENT, DEFEATED) and type(value) is int} \
        if isinstance(states, dict) else {}
    if fit != states:
        unfit.append("the objects' states")
        explore["state"] = fit
    if unfit:
        log.warning("map %s of player %s kept %s unfit, which now read as none", current_id(call),
                    call.player_id, ", ".join(unfit))


def _position(given):
    """Where the hero stands, as the client writes it: "x,y" in the map's points, or nothing."""
    text = given.text("vposition")
    if text and not _POINT.fullmatch(text):
        raise Refusal('"hero_position" is not a point of the map')
    return {"vposition": text}


def _ids(explore, key):
    """Object ids as the client lists them: each followed by a comma."""
    text = explore.text(key, "")
    if not _IDS.fullmatch(text):
        raise Refusal(f'"{key}" is not a list of object ids')
    return text


def _unit_states(explore):
    """By object id, whether the object is still there or has been defeated."""
    states = explore.object("state", {})
    if not all(_ID.fullmatch(key) for key in states):
        raise Refusal('"state" names something other than an object id')
    return {key: states.int(key, low=PRESENT, high=DEFEATED) for key in states}


def is_fog(text):
    return isinstance(text, str) and _FOG.fullmatch(text) is not None


def defeat(call, object_id):
    find_object(call, object_id)
    current(call)["explored"]["state"][str(object_id)] = DEFEATED


def return_to_camp(call):
    """On the next visit the hero starts beside his camp."""
    world(call)["in_camp"] = True
    current(call)["hero_position"] = NOWHERE
    _army.join_hero(call)


def action_points(call):
    """With what time has restored."""
    stored = world(call)
    rate = (_map_tables.side_file(call, current_id(call))["global"]["ratio"]["speedRestore"]
            / call.package.table(_map_tables.WORLD)["move"]["move_recover"])
    restored = int(max(call.now - stored["action_points_at"], 0) * rate)
    return min(stored["action_points"] + restored, max_action_points(call))


def set_action_points(call, points):
    world(call).update(action_points=points, action_points_at=call.now)


def max_action_points(call):
    heroes = call.package.table("configs/new_warconfig.conf")["hero_l"]
    own = heroes[str(_hero.hero_class(call))]["v"][str(_hero.level(call))]["mpt"]
    return own + _leagues.skill_value(call, _leagues.ACTION_POINT_SKILL)
