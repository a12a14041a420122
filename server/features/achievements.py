"""The achievements at the login."""

from base import login_members
from features import _achievements, _hero, _maps
from features._achievements import Achievement


@login_members
def achievements(call):
    _achievements.reach(call, Achievement.HERO_LEVEL, _hero.level(call))
    _achievements.reach(call, Achievement.MEDALS, call.account["player_info"]["medal"])
    _achievements.reach(call, Achievement.MAPS_CLEARED, len(_maps.world(call)["finished"]))
    return {"achievement": {str(kind.value): _achievements.state(call, kind) for kind in Achievement}}
