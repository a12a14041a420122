"""The player's league as the login tells of it, and its war."""

from base import login_members, request, seed
from features import _chat, _leagues, _people
from features._people import MIRA, OSRIC, TOBIN, WREN

ASSIST_SYNCED = 83


@seed("new")
def sample_league(call):
    if call.world("leagues"):
        return

    league = _leagues.found(call, "Lantern Watch", MIRA, logo=203, contribution=1800,
                            notice="Give what you can, ask for what you need.",
                            skill=[1, 0, 0, 0, 0, 1, 2, 0, 0])
    for player_id, title in ((OSRIC, _leagues.ELDER), (TOBIN, _leagues.MEMBER), (WREN, _leagues.MEMBER)):
        _leagues.admit(league, player_id, title)


@seed("veteran")
def join_sample_league(call):
    # The league is every veteran's of the server, as long as it has room. The chat tells of each
    # who joins; Mira's welcome opens it, once.
    if (league := _leagues.of(call, MIRA)) and len(league["members"]) < _leagues.capacity(call, league):
        _leagues.admit(league, call.player_id)
        first = not _chat.history(call, league)
        _chat.post(call, league, call.player_id, kind=_chat.JOINED)
        if first:
            _chat.post(call, league, MIRA, "Welcome! Shout if you need troops.")


@login_members
def own_league(call):
    if not (league := _leagues.of(call)):
        return {"league": {"league_id": -1}}

    members = league["members"]
    present = _people.known(call, members)
    by_medals = sorted(present, key=lambda key: -_people.describe(call, int(key))["medal"])
    by_donations = sorted(present, key=lambda key: -members[key]["soldier_out_total"])
    me, medals = str(call.player_id), _leagues.medals(call, league)
    return {
        "league": {
            **{key: league[key] for key in ("league_id", "logo", "notice", "need_admit", "contribution", "skill")},
            "league_name": league["name"], "member_count": len(present), "title": members[me]["title"],
            "cmdr": {"name": _leagues.leader_name(call, league)},
            "medal": medals, "league_medal": medals,
            "league_rank": 1 + sum(_leagues.medals(call, other) > medals for other in call.world("leagues").values()),
            "member_medal_rank": by_medals.index(me) + 1, "member_donate_rank": by_donations.index(me) + 1,
        },
    }


@request("SyncAssist", ack=ASSIST_SYNCED)
def assistants(call):
    """Those who help with the work in the blacksmith's first slot."""
    return {"assist": call.account.get("assistants", [])}
