"""The leagues, by id in the world's document "leagues". Their "members" are by player id."""

from base import Refusal

MEMBER, ELDER, LEADER = range(3)
ACTION_POINT_SKILL = 3
SKILL_COUNT = 9
NOT_IN_LEAGUE = 38


def found(call, name, leader_id, **details):
    leagues = call.world("leagues")
    league_id = max(map(int, leagues), default=0) + 1
    league = leagues[str(league_id)] = {
        "league_id": league_id, "name": name, "notice": "", "logo": 0, "need_admit": 0, "contribution": 0,
        "skill": [0] * SKILL_COUNT, "members": {}, "requests": [], **details}
    admit(league, leader_id, LEADER)
    return league


def admit(league, player_id, title=MEMBER):
    league["members"][str(player_id)] = {"title": title, "soldier_out_total": 0, "soldier_in_total": 0}


def of(call, player_id=None):
    """The league of a player, by default the caller; None outside one."""
    key = str(player_id or call.player_id)
    return next((league for league in call.world("leagues").values() if key in league["members"]), None)


def own(call):
    if not (league := of(call)):
        raise Refusal("the player is in no league", NOT_IN_LEAGUE)
    return league


def member_ids(league):
    return [int(key) for key in league["members"]]


def skill_value(call, skill):
    league = of(call)
    if not league or not (level := league["skill"][skill]):
        return 0
    return call.package.table("configs/league.conf")["league"]["skill"][str(skill)]["level"][str(level)]["v"]
