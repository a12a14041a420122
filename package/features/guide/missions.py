"""The maps' missions. Each map lists its main goal and then three missions, worth a star each."""

import features.map.campaign  # noqa: F401 (it fills MAPS)
from features.map import _notation as maps
from kit.data import strings, table

POTIONS = [201, 202]
SOLDIER_SOUL, MATERIAL, SPELL_SOUL = 1901, 1902, 1905


# Each gives a mission's text and its members.

def win():
    return "Win the map", {"type": 28, "count": 1}


def slay(count):
    return f"Defeat {count} packs of monsters", {"type": 8, "count": count}


def duel():
    return "Defeat an enemy hero", {"type": 7, "count": 1}


def earn(coins):
    return f"Earn {coins} coins on this map", {"type": 23, "count": coins}


def explore():
    return "Explore every road", {"type": 20}


def survive():
    return "Win without your hero falling", {"type": 2, "count": 1}


def lose_fewer(units):
    return f"Lose fewer than {units} units", {"type": 3, "count": units}


def stay_out():
    return "Win without returning to camp", {"type": 18, "count": 1}


def hurry(minutes):
    return f"Win within {minutes} minutes", {"type": 19, "count": 60 * minutes}


def walk_at_most(points):
    return f"Use at most {points} action points", {"type": 10, "count": points}


def stay_sober():
    return "Win without drinking a potion", {"type": 24, "limit": POTIONS}


def loot():
    return "Get a piece of equipment", {"type": 22, "count": 1}


# In the order of play.
MISSIONS = {
    1: (win(), slay(2), survive()),
    2: (slay(2), earn(100), stay_out()),
    3: (duel(), explore(), lose_fewer(15)),
    4: (slay(3), survive(), hurry(20)),
    5: (slay(3), earn(400), stay_sober()),
    14: (duel(), loot(), stay_out()),
    6: (slay(2), explore(), survive()),
    7: (earn(800), lose_fewer(30), hurry(25)),
    8: (duel(), stay_sober(), walk_at_most(240)),
    9: (slay(4), loot(), survive()),
    10: (explore(), lose_fewer(35), stay_out()),
    11: (earn(1500), stay_sober(), hurry(30)),
    12: (slay(4), walk_at_most(320), survive()),
    13: (explore(), lose_fewer(40), stay_sober()),
}


def rewards(stage):
    """For a map's three missions."""
    prize = (MATERIAL, SPELL_SOUL, SOLDIER_SOUL)[stage % 3]
    return ({"money": 100 * stage, "exp": 5 * stage},
            {"items": {str(POTIONS[stage % 2]): 1, str(prize): 2 + stage}},
            {"zeus": 4 + stage})


MAIN_GOALS = {maps.DESTROY_CAMP: "Storm the enemy's camp", maps.FIND_TOOL: "Find the lost treasure",
              maps.DESTROY_ARMY: "Rout the enemy's army", maps.DESTROY_BOSS: "Defeat the lord of this land"}


def mission(name, text, members, reward):
    strings({name: text})
    return {"name": name, **members, "reward": reward}


for stage, (map_id, goals) in enumerate(MISSIONS.items(), 1):
    # The main goal only shows what the map itself pays.
    _, target, award = maps.MAPS[map_id]
    main_goal = mission(f"mission_{map_id}_0", MAIN_GOALS[target], {"type": 21},
                        {"money": award["silver"], "zeus": award["zeus"], "exp": award["exp"]})
    others = [mission(f"mission_{map_id}_{number}", *goal, reward)
              for number, (goal, reward) in enumerate(zip(goals, rewards(stage)), 1)]
    table("maps/missions.conf", {"mission_conf": [{"map_id": map_id, "map_missions": [main_goal, *others]}]})
