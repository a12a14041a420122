"""Fights against the creeps, camps, heroes and bosses of the world map."""

import random

from base import Refusal, request
from features import (_daily, _fights, _hero, _items, _legends, _map_tables, _maps, _purse, _tables,
                      _tally, league_war_fights)
from features._daily import Daily
from features._fights import WON
from features._map_tables import ARENA, BOSS_RUSH, GROUP_BOSS, LEAGUE_WAR
from features._rewards import COINS, Kind, offer

REWARDED, NOTED = 7, 13

TREASURE_BOX = 3

LAST_BEGINNER_MAP = 3
# A boss of the rush returns a level stronger until he is beaten at this one.
LAST_RUSH_LEVEL = 6

# How often an enemy leaves a piece of equipment.
DROP_CHANCES = {"creep": 0.15, "npc_hero": 0.35, "enemycamp": 1}
SOULS_OF_THE_ARENA = (_items.stack(_items.SOLDIER_SOUL, 5), _items.stack(_items.SPELL_SOUL, 5))

# The map whose victory hands the hero a gem for one of his troops, and shows him how to set it.
GEM_LESSON_MAP, LESSON_GEM = 6, 2101


@request("MapBattleResult", ack=REWARDED)
def take_result(call):
    if _maps.current_id(call) == LEAGUE_WAR:
        _maps.take_progress(call)
        return league_war_fights.take_attack(call)

    enemy = _fought_enemy(call)
    _maps.take_progress(call)
    _fights.take_costs(call)

    if _maps.current_id(call) == GROUP_BOSS:
        _wound_group_boss(call, enemy)

    won = _fights.result(call) == WON
    if won:
        _fights.count_kills(call)

    if _goes_on(call, enemy, won):
        reply = {"ack_code": NOTED}
    else:
        reply = _reward_victory(call, enemy) if won else _accept_defeat(call)
    return {**reply, **_maps.shared_members(call), **_purse.balances(call)}


@request("RepeatBattle")
def pay_to_fight_on(call):
    _purse.pay(call, zeus=call.body.int("cost", low=_tables.camp_table(call).get("continue_fight_price", 1)))


@request("ChooseBossInBossrush")
def choose_boss(call):
    call.account["wboss"]["map_data"]["boss_id"] = call.body.int("boss_id", low=900, high=999)


def _fought_enemy(call):
    object_id = call.body.text("obj_id")
    enemy = _maps.find_object(call, int(object_id) if object_id.isdecimal() else None)
    if enemy["unittype"] not in _map_tables.EXPERIENCE_SHARES:
        raise Refusal(f"object {object_id} is no enemy")
    if enemy["id"] in _maps.current(call)["taken"]:
        raise Refusal(f"object {object_id} has been beaten already")
    return enemy


def _goes_on(call, enemy, won):
    """Whether another round follows, or another stage of a boss fight."""
    if won:
        return call.body.int("round", low=1) < len(enemy["ex"].get("formations", []))
    return call.body.int("boss", 0) == 1


def _wound_group_boss(call, enemy):
    health, key = _maps.boss_health(call), str(enemy["id"])
    if key in health:
        health[key] = max(health[key] - max(call.body.int("hgvg_boss_hp_reduced", 0), 0), 0)


def _accept_defeat(call):
    world = _maps.world(call)
    if LAST_BEGINNER_MAP in world["finished"] and world["map_id"] != ARENA:
        world["in_camp"] = True
    return _fights.grant(call)


def _reward_victory(call, enemy):
    map_id = _maps.current_id(call)
    _daily.count(call, Daily.WIN_ON_MAP)
    reply = _fights.grant(call, **_map_tables.enemy_rewards(call, map_id)[str(enemy["id"])])

    boss = _map_tables.boss_class(call, enemy)
    if boss and map_id == BOSS_RUSH:
        reply |= _beat_rush_boss(call, enemy, boss)
    else:
        _remove(call, enemy)
        reply |= _fights.give_spoils(call, _draw_spoils(call, enemy)) | _drop_luck_box(call, enemy)
        if _wins_gem_lesson_map(call, enemy):
            reply["remain_items"] = {**reply.get("remain_items", {}), **_hold_lesson_gem(call)}
    return reply | {"enemy_rewards": _map_tables.enemy_rewards(call, map_id)}


def _wins_gem_lesson_map(call, enemy):
    """The last enemy camp of the lesson's map falls, for the first time."""
    map_id = _maps.current_id(call)
    if map_id != GEM_LESSON_MAP or map_id in _maps.world(call)["finished"] or enemy["unittype"] != "enemycamp":
        return False
    taken = _maps.current(call)["taken"]
    return all(each["id"] in taken for each in _map_tables.objects(call, map_id).values()
               if each["unittype"] == "enemycamp")


def _hold_lesson_gem(call):
    """The gem waits outside the bag: the victory hands it over with the lesson."""
    waiting = {_items.new_guid(): _items.stack(LESSON_GEM)}
    call.account["remain_items"].update(waiting)
    return waiting


def _remove(call, enemy):
    _maps.defeat(call, enemy["id"])
    _maps.current(call)["taken"].append(enemy["id"])


def _draw_spoils(call, enemy):
    spoils = [dict(each) for each in SOULS_OF_THE_ARENA] if _maps.current_id(call) == ARENA else []

    dice = random.Random(f"{call.player_id}/{_maps.current_id(call)}/{enemy['id']}/{_hero.level(call)}")
    if dice.random() < DROP_CHANCES[enemy["unittype"]]:
        spoils.append(_map_tables.draw_equipment(call, dice, enemy))
    return spoils


def _drop_luck_box(call, enemy):
    """A hero's purse falls onto the map, once the player is no beginner."""
    if enemy["unittype"] != "npc_hero" or LAST_BEGINNER_MAP not in _maps.world(call)["finished"]:
        return {}

    purse = [{"type": Kind.CURRENCY, "money_type": COINS, "num": 20 * _hero.level(call)}]
    offer(call, "adsbox", purse)
    return {"adsbox": {"type": TREASURE_BOX, "data": purse}}


def _beat_rush_boss(call, enemy, boss):
    record = call.account["wboss"]["boss_info"].setdefault(str(boss), {"level": 1})
    drops = _map_tables.boss_config(call, boss, record["level"])
    if record["level"] >= LAST_RUSH_LEVEL:
        _remove(call, enemy)
    record["level"] += 1

    fragments = [{**each, "count": 1} for each in drops["suit_fragments"]
                 if _legends.fragment_config(call, each["suit_id"], each["sub_id"])]
    for each in fragments:
        _tally.add(_legends.fragments_of(call, each["suit_id"], each["sub_id"]), "count", each["count"])

    chest = _items.treasure([{"type": Kind.CURRENCY, "money_type": COINS, "num": drops["silver"]}], drops["box"])
    spoils = [chest, _items.stack(drops["gem"]), _items.stack(_items.SPELL_SOUL, drops["grade"])]
    return {**_fights.give_spoils(call, spoils), "bonus_suit_fragments": fragments}
