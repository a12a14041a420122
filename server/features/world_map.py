"""Travel between the maps, and the action points that walking on them takes."""

from base import Refusal, login_members, request, seed
from features import _army, _map_tables, _maps, _purse, _tally
from features._map_tables import ARENA, BOSS_RUSH, SPECIAL_MAPS

DAY = 86400

# The zeus for one point, in each of a day's refills.
REFILL_PRICES = (0.1, 0.15, 0.2, 0.3, 0.5)
SHARING_REWARD = 50
RATING_REWARD = 200

# Where the account counts the entries of a map.
TICKETS = {ARENA: "wpve", BOSS_RUSH: "wboss"}

VETERAN_CLEARED, VETERAN_MAP = (1, 2, 3, 4, 5, 14, 6, 7, 8, 9), 10


@seed("new")
def on_the_first_map(call):
    call.account["world"] = {"map_id": _maps.FIRST_MAP, "common_map_id": _maps.FIRST_MAP, "in_camp": False,
                             "finished": [], "maps": {}, "day": None}
    _maps.set_action_points(call, _maps.max_action_points(call))


@seed("veteran")
def far_travelled(call):
    _maps.world(call).update(map_id=VETERAN_MAP, common_map_id=VETERAN_MAP, in_camp=True,
                             finished=list(VETERAN_CLEARED))
    _maps.set_action_points(call, _maps.max_action_points(call))


@login_members
def the_current_map(call):
    world = _maps.world(call)
    if world["day"] != call.now // DAY:
        world.update(day=call.now // DAY, refills=0, shared=False)

    return {"map": {**_maps.describe(call), "map_id": world["map_id"],
                    "current_common_map_id": world["common_map_id"],
                    "action_point": _maps.action_points(call), "is_in_camp": world["in_camp"],
                    "is_map_valid": True, "pvp_map_state": 0,
                    "injured_npc": _maps.current(call)["injured_npc"]},
            "map_finished": world["finished"],
            "buy_actionpoint_list": list(REFILL_PRICES[world["refills"]:]),
            "player_info": {"share_action_point": world["shared"]}}


@request("EnterMap")
def leave_the_camp(call):
    _maps.world(call)["in_camp"] = False
    _army.join_hero(call)


@request("ChangeMap")
def change_map(call):
    world, map_id = _maps.world(call), call.body.int("map_id")
    record = _map_tables.map_record(call, map_id)
    if record is None or record["ptID"] not in (0, *world["finished"]):
        raise Refusal(f"map {map_id} is not open")

    # The client's document holds the fog of one map only.
    save = call.account["save"]
    fog = save.get("FOG_FLAG")
    _maps.current(call)["fog"] = fog if _maps.is_fog(fog) else ""

    # Of the campaign's maps, only the one that was played last is kept.
    is_old = (str(map_id) in world["maps"] and not _flag(call.body, "reset_map")
              and map_id in (world["common_map_id"], *SPECIAL_MAPS))
    if not is_old:
        _maps.begin(call, map_id)
    if map_id not in SPECIAL_MAPS:
        world["common_map_id"] = map_id
    if map_id in TICKETS:
        call.account[TICKETS[map_id]]["is_map_valid"] = True
        _tally.add(call.account[TICKETS[map_id]]["map_data"], "enter_times")

    world.update(map_id=map_id, in_camp=call.body.bool("is_in_camp"))
    _maps.set_action_points(call, call.body.int("action_point", low=0))
    state = _maps.current(call)
    state["injured_npc"] = {}
    save["FOG_FLAG"] = state["fog"]
    return {**_maps.describe(call), "fog": state["fog"], "is_old_map": is_old,
            **_maps.members_of_features(call, map_id)}


def _flag(fields, key):
    """A flag that the client sends as a boolean or as 0 or 1."""
    value = fields.get(key, False)
    if value not in (False, True):
        raise Refusal(f'"{key}" is not a flag')
    return bool(value)


@request("BuyActionPoint")
def buy_action_points(call):
    world = _maps.world(call)
    if world["refills"] >= len(REFILL_PRICES):
        raise Refusal("no refill is left today")

    _tally.add(world, "refills")
    _purse.accept_totals(call, call.body)
    _maps.take_progress(call)


@request("ShareActionPoint")
def reward_sharing(call):
    world = _maps.world(call)
    if world["shared"] or call.body.int("added_ap") > SHARING_REWARD:
        raise Refusal("today's reward has been taken")

    world["shared"] = True
    _maps.set_action_points(call, call.body.int("player_ap", low=0))


@request("CaclObjsReward")
def all_rewards(call):
    return {"data": _map_tables.enemy_rewards(call, _maps.current_id(call))}


@request("CaclSpecifiedObjsReward")
def some_rewards(call):
    hit = call.body.list("objs", [])
    rewards = _map_tables.enemy_rewards(call, _maps.current_id(call))
    return {"objs": hit, "data": {key: reward for key, reward in rewards.items() if int(key) in hit}}


@request("OnWatchAd")
def count_an_advertisement(call):
    world = _maps.world(call)
    _tally.add(world, "ads_watched")


@request("RateReward")
def reward_rating(call):
    info = call.account["player_info"]
    if info.get("rate_reward"):
        raise Refusal("the rating has been rewarded already")

    info["rate_reward"] = True
    _purse.gain(call, zeus=RATING_REWARD)
