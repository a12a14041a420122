"""Founding, finding, joining and running a league."""

from base import Refusal, request, seed
from features import _achievements, _leagues, _names, _people, _purse, _tables
from features.league_skills import day_marks
from features._leagues import ELDER, LEADER, MEMBER

CREATED, NAME_TAKEN, ALREADY_IN_LEAGUE = 30, 35, 88
FOUND, SHOWN, VIEWED, NO_SUCH_LEAGUE = 31, 44, 52, 51
JOINED, FULL, GONE, APPLIED = 32, 33, 34, 91
LEFT, CANNOT_LEAVE = 36, 37
NOT_A_MEMBER, NOT_ALLOWED, KICKED, TITLES_CHANGED = 39, 40, 41, 42
ADMITS_LISTED, IN_OTHER_LEAGUE, ADMITTED = 92, 93, 94
LEAGUE_WAR_ON = 98

MAX_FOUND = 20
# Of the applications that ended when another league took the player, each league keeps the latest.
ENDED_APPLICATIONS_KEPT = 50
NAME_LENGTH = 12
NOTICE_LENGTH = 100
BACKGROUNDS, ICONS = 8, 11

# name, banner, whether joining takes consent, leader and members (first is the leader)
_CROWD = sorted(_people.CROWD)
OTHER_LEAGUES = (
    ("Iron Oath", 512, 1, _CROWD[0:9]),
    ("Crowded Hearth", 406, 0, _CROWD[9:59]),
    ("Ember Court", 701, 1, _CROWD[59:70]),
)
# Nobody's yet, they ask to join a league as soon as one is founded.
DRIFTERS = (_people.ISOLDE, _people.GARRICK, *_CROWD[70:74])


@seed("new", order=1)
def other_leagues(call):
    leagues = call.world("leagues")
    if any(league["name"] == OTHER_LEAGUES[0][0] for league in leagues.values()):
        return
    for name, logo, need_admit, (leader, *members) in OTHER_LEAGUES:
        league = _leagues.found(call, name, leader, logo=logo, need_admit=need_admit,
                                notice=f"The {name} stands together.", contribution=900)
        for index, player_id in enumerate(members):
            _leagues.admit(league, player_id, ELDER if index < 2 else MEMBER)


def _must_have_a_hero(call):
    """Whoever a league lists has a hero: his league would describe him at every login."""
    if not _people.is_known(call, call.player_id):
        raise Refusal("the player has no hero yet")


@request("CreateLeague", ack=CREATED)
def create(call):
    _must_have_a_hero(call)
    name = call.body.text("league_name")
    logo = call.body.int("logo", low=0, high=(BACKGROUNDS - 1) * 100 + ICONS - 1)
    notice = call.body.text("notice", "")[:NOTICE_LENGTH]
    if why := _names.refusal(name):
        raise Refusal(why)
    if len(name) > NAME_LENGTH * 4 or logo % 100 >= ICONS:
        raise Refusal("no fit name or banner")
    if _leagues.of(call):
        raise Refusal("the player is in a league", ALREADY_IN_LEAGUE)
    if any(league["name"].strip() == name.strip() for league in call.world("leagues").values()):
        raise Refusal("the name is taken", NAME_TAKEN)

    # The game's box offers to buy the coins missing with zeus, and sends no totals: they are the
    # server's, which the reply tells.
    _purse.pay_coins_or_zeus(call, _tables.camp_table(call)["other"]["cr_coalition_silver"])
    league = _leagues.found(call, _names.as_kept(name), call.player_id, logo=logo, notice=notice,
                            need_admit=1)
    league["admits"] = [each for each in DRIFTERS if not _leagues.of(call, each)]
    _achievements.add(call, _achievements.Achievement.LEAGUE)
    return {**_as_member(call, league), **_purse.balances(call)}


@request("QueryRandomLeague", ack=FOUND)
def search(call):
    keyword = call.body.text("keyword", "").strip().casefold()
    leagues = sorted(call.world("leagues").values(), key=lambda league: -len(league["members"]))
    rows = [_leagues.search_row(call, league, rank) for rank, league in enumerate(leagues, 1)]
    return {"result": [row for row in rows if keyword in row["name"].casefold()][:MAX_FOUND]}


@request("ShowLeagueInfo", ack=SHOWN)
def show_own(call):
    return _as_member(call, _leagues.own(call))


@request("ViewLeagueInfo", ack=VIEWED)
def view(call):
    if not (league := _leagues.by_id(call, call.body.int("league_id"))):
        raise Refusal("there is no such league", NO_SUCH_LEAGUE)
    return _leagues.describe(call, league)


@request("JoinLeague", ack=JOINED)
def join(call):
    _must_have_a_hero(call)
    if _leagues.of(call):
        raise Refusal("the player is in a league", ALREADY_IN_LEAGUE)
    if not (league := _leagues.by_id(call, call.body.int("league_id"))):
        raise Refusal("there is no such league", GONE)
    if len(league["members"]) >= _leagues.capacity(call, league):
        raise Refusal("the league is full", FULL)

    if league["need_admit"]:
        if call.player_id not in league.setdefault("admits", []):
            league["admits"].append(call.player_id)
        return {"ack_code": APPLIED}

    _leagues.admit(league, call.player_id)
    _achievements.add(call, _achievements.Achievement.LEAGUE)
    reply = _as_member(call, league)
    reply["league"].update(league_rank=1, member_medal_rank=len(league["members"]),
                           member_donate_rank=len(league["members"]))
    return reply


@request("LeaveLeague", ack=LEFT)
def leave(call):
    league = _leagues.own(call)
    if _leagues.title(league, call.player_id) == LEADER and len(league["members"]) > 1:
        raise Refusal("a leader must hand over first", CANNOT_LEAVE)
    _refuse_during_war(call, league, call.player_id)
    _leagues.remove_member(call, league, call.player_id)


@request("KickOffLeagueMember", ack=KICKED)
def kick(call):
    league, other = _managed(call)
    if _leagues.title(league, call.player_id) == MEMBER or _leagues.title(league, other) >= _leagues.title(
            league, call.player_id):
        raise Refusal("the player may not kick that member", NOT_ALLOWED)
    _refuse_during_war(call, league, other)
    _leagues.remove_member(call, league, other)
    return _as_member(call, league)


@request("ChangeLeagueTitle", ack=TITLES_CHANGED)
def change_title(call):
    league, other = _managed(call)
    new_title = call.body.int("title", low=MEMBER, high=LEADER)
    mine, theirs = _leagues.title(league, call.player_id), _leagues.title(league, other)
    if mine != LEADER or theirs == LEADER:
        raise Refusal("only the leader gives titles", NOT_ALLOWED)

    changed = [other]
    league["members"][str(other)]["title"] = new_title
    if new_title == LEADER:
        league["members"][str(call.player_id)]["title"] = ELDER
        changed.append(call.player_id)
    return {"titles": [{"player_id": each, "title": _leagues.title(league, each)} for each in changed]}


@request("SetLeagueNotice")
def set_notice(call):
    _leader_of(call)["notice"] = call.body.text("notice")[:NOTICE_LENGTH]


@request("SetLeagueLogo")
def set_logo(call):
    logo = call.body.int("logo", low=0, high=(BACKGROUNDS - 1) * 100 + ICONS - 1)
    if logo % 100 >= ICONS:
        raise Refusal("there is no such emblem")
    _leader_of(call)["logo"] = logo


@request("ShowMemberAdmits", ack=ADMITS_LISTED)
def list_admits(call):
    league = _leader_of(call)
    return {"admits": [{"player_id": each, **_people.describe(call, each)}
                       for each in _people.known(call, league.get("admits", []))]}


@request("MemberAdmitYes", ack=ADMITTED)
def admit(call):
    league, applicant = _leader_of(call), call.body.int("obj_id")
    # An applicant whose account damage has left unreadable is answered as one who deleted his,
    # and his application stays as it is.
    if applicant not in league.get("admits", []) or _people.has_gone(call, applicant):
        # The leader's list may be older than the application's end: another league admitted him,
        # which ends his other applications, or he deleted his account. His game hears which, as
        # of one who joined another league by himself, where a refusal would send it to the login.
        elsewhere = _people.is_known(call, applicant) and _leagues.of(call, applicant)
        if elsewhere and elsewhere is not league:
            return {"ack_code": IN_OTHER_LEAGUE}
        if _people.has_gone(call, applicant):
            raise Refusal("the applicant has gone", NOT_A_MEMBER)
        # He has left the league that took him since, and asks nobody.
        if applicant in league.get("ended_admits", []):
            return {"ack_code": IN_OTHER_LEAGUE}
        raise Refusal("nobody asked")
    if _leagues.of(call, applicant):
        league["admits"].remove(applicant)
        return {"ack_code": IN_OTHER_LEAGUE}
    if len(league["members"]) >= _leagues.capacity(call, league):
        raise Refusal("the league is full", FULL)

    league["admits"].remove(applicant)
    _end_applications(call, applicant)
    _leagues.admit(league, applicant)


@request("MemberAdmitNo")
def refuse(call):
    league, applicant = _leader_of(call), call.body.int("obj_id")
    if applicant in league.get("admits", []):
        league["admits"].remove(applicant)


@request("ResetNeedAdmit")
def set_need_admit(call):
    _leader_of(call)["need_admit"] = call.body.int("need_admit", low=0, high=1)


@_people.on_account_deleted
def leave_for_good(call, player_id):
    """A deleted player leaves his league, at war or not, and asks to join none. The member next in
    rank leads a league that he led, and a league that he was alone in is gone, as when he leaves."""
    for league in call.world("leagues").values():
        if player_id in league.get("admits", []):
            league["admits"].remove(player_id)
    if not (league := _leagues.of(call, player_id)):
        return

    members = league["members"]
    led = members[str(player_id)]["title"] == LEADER
    league["requests"] = [each for each in league["requests"] if each["player_id"] != player_id]
    _leagues.remove_member(call, league, player_id)
    if led and (heir := _leagues.heir(call, league)) is not None:
        members[heir]["title"] = LEADER


def _end_applications(call, player_id):
    """A player whom a league admits asks no other to take him. Each league that he had asked keeps
    a note of it for a while, since its leader's list may show him still."""
    for league in call.world("leagues").values():
        if player_id in league.get("admits", []):
            league["admits"].remove(player_id)
            ended = [each for each in league.get("ended_admits", []) if each != player_id] + [player_id]
            league["ended_admits"] = ended[-ENDED_APPLICATIONS_KEPT:]


def _as_member(call, league):
    """The player's own league, with his day's marks: the game that reads it offers what the day
    still takes, though it logged in outside this league or on another day."""
    reply = _leagues.describe(call, league)
    reply["league"].update(day_marks(call, league))
    return reply


def _leader_of(call):
    league = _leagues.own(call)
    if _leagues.title(league, call.player_id) != LEADER:
        raise Refusal("only the leader may", NOT_ALLOWED)
    return league


def _managed(call):
    league, other = _leagues.own(call), call.body.int("obj_id")
    if str(other) not in league["members"]:
        raise Refusal("no such member", NOT_A_MEMBER)
    if other == call.player_id:
        raise Refusal("the player cannot manage himself", NOT_ALLOWED)
    return league, other


def _refuse_during_war(call, league, player_id):
    from features import league_war

    if league_war.holds_camp(call, league, player_id):
        raise Refusal("the member fights in the league war", LEAGUE_WAR_ON)
