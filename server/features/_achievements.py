"""The achievements' values. The client counts too, and takes over these at every login."""

import enum

from features import _tally

Achievement = enum.IntEnum("Achievement", """
    UNITS_KILLED HEROES_KILLED HERO_LEVEL MEDALS TASKS_FINISHED MAPS_CLEARED COINS_GAINED EQUIPMENT_FOUND
    BLACKSMITH_WORKS SPELL_UPGRADES PVP_WINS COINS_STOLEN DEFENCES PVP_RUN_COINS LEAGUE SALARY_HITS
    POTIONS_USED PURPLE_EQUIPMENT_FOUND BAG_GRIDS_BOUGHT WORK_SLOTS_BOUGHT POINTS""")


def state(call, kind):
    """Its "level" is the number of rewards collected."""
    return of_account(call.account, kind)


def of_account(account, kind):
    """Of any player's account, such as a defender's whose report a raid writes."""
    return account.setdefault("achievement", {}).setdefault(str(int(kind)), {"level": 0, "var": 0})


def reach(call, kind, value):
    record = state(call, kind)
    record["var"] = max(record["var"], value)


def add(call, kind, amount=1):
    reach(call, kind, _tally.capped(state(call, kind)["var"], amount))
