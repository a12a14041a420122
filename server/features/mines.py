"""The player's four mine sites."""

from base import login_members, seed

FIRST_TYPES = (11, 21, 32, 41)
MONSTER_FORMATIONS = 100  # Plus a level.


def creep_mine(call, mine_id, mine_type):
    """A mine that monsters hold; its time does not run until a player takes it."""
    types = call.package.table("configs/pet.conf")["mine_conf"]["mines"]
    config = next(row for row in types if row["type"] == mine_type)
    return {"id": mine_id, "mine_type": mine_type, "player": None, "pet": None, "formation": [],
            "creep_formation_id": MONSTER_FORMATIONS + config["creep_base_level"],
            "defender_formation_base_id": config["creep_base_level"],
            "left_time": config["product_time"], "taken_time": 0, "product_count": 0, "robbed_times": 0}


@seed("new")
def untouched_mines(call):
    mines = [creep_mine(call, mine_id, kind) for mine_id, kind in enumerate(FIRST_TYPES, 1)]
    call.account["mine_data"] = {"search_times": 0, "mines": mines}


@login_members
def mine_data(call):
    return {"mine_data": call.account["mine_data"]}
