"""The achievements: their values at the login, and the reward of each level reached."""

from base import Refusal, login_members, request
from features import _achievements, _hero, _maps, _purse
from features._achievements import Achievement

TABLE = "configs/achievement.conf"
LEVELS = 3


def _reach_what_the_account_shows(call):
    _achievements.reach(call, Achievement.HERO_LEVEL, _hero.level(call))
    _achievements.reach(call, Achievement.MEDALS, call.account["player_info"]["medal"])
    _achievements.reach(call, Achievement.MAPS_CLEARED, len(_maps.world(call)["finished"]))


@login_members
def achievements(call):
    _reach_what_the_account_shows(call)
    return {"achievement": {str(kind.value): _achievements.state(call, kind) for kind in Achievement}}


@request("AchievementReward")
def take_reward(call):
    """Pays a level once the server's own count has reached it, and the levels in their order."""
    kind = Achievement(call.body.int("achievement_id", low=1, high=len(Achievement)))
    level = call.body.int("reward_level", low=1, high=LEVELS)
    record = _achievements.state(call, kind)
    if record["level"] != level - 1:
        raise Refusal(f"level {level} of achievement {kind.value} is not the next to collect")

    _reach_what_the_account_shows(call)
    reward = call.package.table(TABLE)["achievements"][str(kind.value)]["level"][str(level)]
    if record["var"] < reward["val"]:
        raise Refusal(f"achievement {kind.value} has not reached {reward['val']}")

    record["level"] = level
    _purse.gain(call, zeus=reward["zeus"])
    _achievements.add(call, Achievement.POINTS, reward["point"])
