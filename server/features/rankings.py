"""The weekly rankings of players by medals, with their stages, and of leagues; and the player's
signature."""

from base import request
from features import _leagues, _people, _tally

PLAYERS_LISTED, LAST_WEEKS_PLAYERS_LISTED, LEAGUES_LISTED, LAST_WEEKS_LEAGUES_LISTED = 71, 72, 73, 74
WEEK = 7 * 86400
# The epoch fell on a Thursday; the weeks are settled on Monday mornings.
SETTLED_AT = 4 * 86400
# The medals from which each cup is fought for.
STAGES = (0, 200, 400, 600, 800, 1000)
MAX_SIGNATURE = 100


def _until_settled(call):
    return WEEK - (int(call.now) - SETTLED_AT) % WEEK


def _stage(medals):
    return max(index for index, least in enumerate(STAGES) if medals >= least)


def _player_rows(call):
    # Each player's league, as `_leagues.of` finds it, for all at once.
    leagues = {}
    for league in call.world("leagues").values():
        for key in league["members"]:
            leagues.setdefault(int(key), league)

    rows = []
    described = {**_people.everybody_described(call),
                 **{each: _people.describe(call, each) for each in _people.CROWD}}
    for player_id, person in described.items():
        league = leagues.get(player_id)
        rows.append({"player_id": player_id, "name": person["name"], "country": person["country"],
                     "hero_id": person["hero_id"], "level": person["level"], "medal": person["medal"],
                     "league_name": league["name"] if league else ""})
    rows.sort(key=lambda row: (-row["medal"], row["player_id"]))
    return [{**row, "index": place, "state": 0} for place, row in enumerate(rows, 1)]


def _league_rows(call):
    rows = []
    for league in call.world("leagues").values():
        members = [_people.describe(call, int(key)) for key in _people.known(call, league["members"])]
        rows.append({"league_id": league["league_id"], "name": league["name"], "country": "",
                     "logo": league["logo"], "count": len(members), "count_max": _leagues.capacity(call, league),
                     "medal": _tally.total(each["medal"] for each in members)})
    rows.sort(key=lambda row: (-row["medal"], row["league_id"]))
    return [{**row, "index": place, "state": 0} for place, row in enumerate(rows, 1)]


@request("PvpRanking", ack=PLAYERS_LISTED)
def players(call):
    medals = call.account["player_info"]["medal"]
    return {"ranking": _player_rows(call), "stage": _stage(medals), "self_medal": medals,
            "rank_refresh_remain": _until_settled(call)}


@request("LeagueRanking", ack=LEAGUES_LISTED)
def leagues(call):
    return {"ranking": _league_rows(call), "rank_refresh_remain": _until_settled(call)}


@request("LeagueRankingLastWeek", ack=LAST_WEEKS_LEAGUES_LISTED)
def last_weeks_leagues(call):
    # The standings as they were settled: kept from the first asking of each week.
    week = (int(call.now) - SETTLED_AT) // WEEK
    kept = call.world("rankings")
    if kept.get("week") != week:
        kept |= {"week": week, "leagues": _league_rows(call)}
    return {"ranking": kept["leagues"], "rank_refresh_remain": _until_settled(call)}


@request("UpdateSignature")
def update_signature(call):
    call.account["player_info"]["signature"] = call.body.text("signature")[:MAX_SIGNATURE]
