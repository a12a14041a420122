"""A player's soldiers. The account keeps each pool under its name in the login reply, as
{class id: {"num_in_hero", "num_in_camp"}}. The own pool has one entry for each line."""

from features import _tally
from features._tables import camp_table

OWN, LEAGUE, GIFT, BOUGHT = POOLS = ("soldiers", "soldiers_league", "soldiers_gift", "soldiers_purchase")


def entry(call, class_id, pool=OWN):
    """The class's record, to change in place."""
    return call.account[pool].setdefault(str(class_id), {"num_in_hero": 0, "num_in_camp": 0})


def add(call, class_id, count, pool=OWN, *, in_camp=False):
    """A negative count takes soldiers away, but no more than there are."""
    soldiers, place = entry(call, class_id, pool), "num_in_camp" if in_camp else "num_in_hero"
    soldiers[place] = max(_tally.capped(soldiers[place], count), 0)


def join_hero(call):
    """Those who waited in the camp march with the hero from now on."""
    for soldiers in (*call.account[OWN].values(), *call.account[LEAGUE].values()):
        _tally.add(soldiers, "num_in_hero", soldiers["num_in_camp"])
        soldiers["num_in_camp"] = 0


def switch_line(call, class_id):
    """Makes the class the current one of its line, whose soldiers and gem pass to it."""
    own = call.account[OWN]
    for old_id in [key for key in own if int(key) // 10 == class_id // 10]:
        own[str(class_id)] = own.pop(old_id)
    entry(call, class_id)


def population(call):
    """Of the own soldiers, with the hero or waiting."""
    costs = {str(row["armsID"]): row["popu"] for row in camp_table(call)["arms_create_conf"]}
    return sum(costs.get(class_id, 0) * (soldiers["num_in_hero"] + soldiers["num_in_camp"])
               for class_id, soldiers in call.account[OWN].items())
