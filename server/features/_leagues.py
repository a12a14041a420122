"""The leagues, by id in the world's document "leagues". Their "members" are by player id."""

from base import Refusal
from features import _people, _tally
from features._reports import HELD

MEMBER, ELDER, LEADER = range(3)
ACTION_POINT_SKILL = 3
SKILL_COUNT = 9
NOT_IN_LEAGUE = 38


def found(call, name, leader_id, **details):
    league_id = _next_id(call)
    league = call.world("leagues")[str(league_id)] = {
        "league_id": league_id, "name": name, "notice": "", "logo": 0, "need_admit": 0, "contribution": 0,
        "skill": [0] * SKILL_COUNT, "members": {}, "requests": [], **details}
    admit(league, leader_id, LEADER)
    return league


def admit(league, player_id, title=MEMBER):
    league["members"][str(player_id)] = {"title": title, "soldier_out_total": 0, "soldier_in_total": 0}


_closers = []


def on_league_gone(function):
    """`function(call, league_id)` lets go of what the feature keeps for that league alone."""
    _closers.append(function)
    return function


def remove_member(call, league, player_id):
    """However a member goes, a league that he was the last of goes with him."""
    del league["members"][str(player_id)]
    if league["members"]:
        return
    del call.world("leagues")[str(league["league_id"])]
    for close in _closers:
        close(call, league["league_id"])


def _next_id(call):
    """One above every id given before: what others keep may still name a league that is gone (the
    opponent of a war, last week's standings), and a new league inherits none of it. A store that
    has kept no count yet starts above every id that it names."""
    given = call.world("league_ids")
    if "last" not in given:
        leagues = call.world("leagues")
        named = [*leagues, *call.world("chat"), *call.world("chat_seqs"),
                 *(league["war"].get("opponent") for league in leagues.values() if league.get("war")),
                 *(row.get("league_id") for row in call.world("rankings").get("leagues", []))]
        given["last"] = max((int(each) for each in named if str(each).isdigit()), default=0)
    given["last"] += 1
    return given["last"]


def of(call, player_id=None):
    """The league of a player, by default the caller; None outside one. A caller without a hero is in
    none until he has one, though a store may keep him as a member from before leagues took nobody
    without: his league would describe him at every login, which it cannot do."""
    if player_id is None and not _people.is_known(call, call.player_id):
        return None
    key = str(player_id or call.player_id)
    league = next((league for league in call.world("leagues").values() if key in league["members"]), None)
    if league:
        _lead_on(call, league)
    return league


def heir(call, league):
    """The key of the member next in rank to lead, by title and then medals, among those who can be
    described and do not lead; None if there is none."""
    members = league["members"]
    heirs = [key for key in _people.known(call, members) if members[key]["title"] != LEADER]
    return max(heirs, key=lambda key: (members[key]["title"], _people.describe(call, int(key))["medal"]),
               default=None)


def _lead_on(call, league):
    """A leader whose account damage has left unreadable hands the league on as one who deleted his
    would, so that somebody manages it: the member next in rank leads. He stays a member, as an
    elder, as after a handover, should his account be mended."""
    members = league["members"]
    leaders = [key for key, member in members.items() if member["title"] == LEADER]
    if not leaders or _people.known(call, leaders) \
            or not all(call.store.is_unreadable(f"account/{key}") for key in leaders):
        return
    if (successor := heir(call, league)) is not None:
        members[successor]["title"] = LEADER
        for key in leaders:
            members[key]["title"] = ELDER


def own(call):
    if not (league := of(call)):
        raise Refusal("the player is in no league", NOT_IN_LEAGUE)
    return league


def member_ids(league):
    return [int(key) for key in league["members"]]


def medals(call, league):
    """Of the members who can be described: a deleted player's id is passed over."""
    return _tally.total(_people.describe(call, each)["medal"] for each in _people.known(call, member_ids(league)))


def skill_value(call, skill, as_counted=False):
    league = of(call)
    return league_skill_value(call, league, skill, as_counted) if league else 0


BASE_CAPACITY = 50
CAPACITY_SKILL = 0
LEAGUE_CONF = "configs/league.conf"


def config(call):
    return call.package.table(LEAGUE_CONF)["league"]


def skill_row(call, skill, level):
    return config(call)["skill"][str(skill)]["level"].get(str(level))


def league_skill_value(call, league, skill, as_counted=False):
    """`as_counted`: what the caller's game applies at its countdown's end (a cap, a shop's grade),
    for which an upgrade that ends within the leader's head start is over for the leader's own
    requests. His game counts an upgrade from the moment that he starts it, but sends the start
    through its commit queue, which may hold it first, and what he asks next, when it joins a batch
    begun earlier or goes with a request that wants its reply, sooner. What is told to the members,
    and read at a login, keeps the server's clock."""
    held = HELD if as_counted and _leads(league, call.player_id) else 0
    level = skill_level(call, league, skill, held)
    row = skill_row(call, skill, level) if level else None
    return row["v"] if row else 0


def _leads(league, player_id):
    return league["members"].get(str(player_id), {}).get("title") == LEADER


def skill_level(call, league, skill, held=0):
    """As the server's clock has it: an upgrade whose time is up counts, though no request has
    finished it yet. The members' games count it from the moment that its countdown ends."""
    ended = [each["level"] + 1 for each in league.get("upgrading", [])
             if each["type"] == skill and call.now >= each["ends_at"] - held]
    return max([league["skill"][skill], *ended])


def capacity(call, league):
    return BASE_CAPACITY + league_skill_value(call, league, CAPACITY_SKILL)


def by_id(call, league_id):
    return call.world("leagues").get(str(league_id))


def title(league, player_id):
    return league["members"][str(player_id)]["title"]


def leader_name(call, league):
    leaders = [key for key, member in league["members"].items() if member["title"] == LEADER]
    return next((_people.describe(call, int(key))["name"] for key in _people.known(call, leaders)), "")


def finish_upgrades(call, league):
    """An upgrade whose time is up raises its skill; the server's clock decides."""
    running = []
    for upgrade in league.get("upgrading", []):
        if call.now >= upgrade["ends_at"]:
            league["skill"][upgrade["type"]] = max(league["skill"][upgrade["type"]], upgrade["level"] + 1)
        else:
            running.append(upgrade)
    league["upgrading"] = running


def upgrades(call, league):
    finish_upgrades(call, league)
    return [{"type": each["type"], "level": each["level"], "total_cd": each["total_cd"],
             "remain": each["ends_at"] - call.now} for each in league["upgrading"]]


def describe(call, league):
    """The league as "CreateLeague", "JoinLeague", "ShowLeagueInfo" and "ViewLeagueInfo" tell it."""
    members = []
    for key in _people.known(call, league["members"]):
        members.append({**_people.describe(call, int(key)), "player_id": int(key), **league["members"][key]})
    members.sort(key=lambda each: (-each["title"], -each["medal"]))
    return {"league": {
        **{key: league[key] for key in ("league_id", "name", "notice", "logo", "need_admit", "contribution",
                                        "skill")},
        "medal": _tally.total(each["medal"] for each in members), "member": members,
        "skill_upgrading": upgrades(call, league)}}


def search_row(call, league, rank):
    return {"league_id": league["league_id"], "name": league["name"], "logo": league["logo"],
            "need_admit": league["need_admit"], "count": len(_people.known(call, league["members"])),
            "count_max": capacity(call, league), "rank": rank, "state": 0,
            "medal": medals(call, league)}
