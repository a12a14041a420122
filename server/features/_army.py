"""A player's soldiers. The account keeps each pool under its name in the login reply, as
{class id: {"num_in_hero", "num_in_camp"}}. The own pool has one entry for each line."""

import logging

from base import Refusal
from features._tables import camp_table

OWN, LEAGUE, GIFT, BOUGHT = POOLS = ("soldiers", "soldiers_league", "soldiers_gift", "soldiers_purchase")
PLACES = ("num_in_hero", "num_in_camp")

# No pool holds more of one class than this with the hero, nor more waiting in the camp. The game
# holds own and league soldiers far lower, by the population that each of those pools has room for;
# gifts and bought soldiers have no limit of its own, and no player comes near this one. The client
# adds up a pool's population, each class's count times what one of it costs, and one pool with
# another, in 32 bits: the package's 39 classes cost 800 together (48 the dearest), so the six
# places of the four pools full to this bound, with the four tables of what they lost in a fight,
# come to 10 * 800 * 100,000 = 800,000,000, well within INT32_MAX.
MOST_OF_A_CLASS = 100_000

log = logging.getLogger(__name__)


def entry(call, class_id, pool=OWN):
    """The class's record, to change in place."""
    return call.account[pool].setdefault(str(class_id), {"num_in_hero": 0, "num_in_camp": 0})


def add(call, class_id, count, pool=OWN, *, in_camp=False):
    """A negative count takes soldiers away, but no more than there are. What would pass
    MOST_OF_A_CLASS is not taken."""
    soldiers, place = entry(call, class_id, pool), PLACES[in_camp]
    soldiers[place] = min(max(soldiers[place] + count, 0), MOST_OF_A_CLASS)


def bring(call, class_id, count, pool):
    """Adds `count` soldiers of the class to `pool`, with the hero: the gifts and the hired or bought
    soldiers that a request names. A count that would take the hero's past MOST_OF_A_CLASS refuses
    the request, where `add` would cut it silently."""
    if count > room(call, class_id, pool):
        raise Refusal(f"{pool} would hold more than {MOST_OF_A_CLASS} of class {class_id}")
    add(call, class_id, count, pool)


def room(call, class_id, pool=OWN):
    """For more of the class with the hero."""
    return MOST_OF_A_CLASS - call.account[pool].get(str(class_id), {}).get("num_in_hero", 0)


def read_within_bounds(call):
    """A store may keep counts from before the pools were held to MOST_OF_A_CLASS, which would
    overflow the client's sums: they read cut to it, with a warning."""
    for pool in POOLS:
        for class_id, soldiers in call.account[pool].items():
            for place in PLACES:
                if soldiers.get(place, 0) > MOST_OF_A_CLASS:
                    log.warning("player %s kept %s of class %s in %s %s, which now reads %s", call.player_id,
                                soldiers[place], class_id, pool, place, MOST_OF_A_CLASS)
                    soldiers[place] = MOST_OF_A_CLASS


def join_hero(call):
    """Those who waited in the camp march with the hero from now on."""
    for soldiers in (*call.account[OWN].values(), *call.account[LEAGUE].values()):
        soldiers["num_in_hero"] = min(soldiers["num_in_hero"] + soldiers["num_in_camp"], MOST_OF_A_CLASS)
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
