"""The league war. A league signs up; the server matches it with another, and the war then moves
through matching, preparation and the war itself on the server's clock."""

from base import Refusal, login_members, request, seed
from features import _hero, _leagues, _maps, _people
from features._leagues import ELDER, LEADER, MEMBER
from features._map_tables import LEAGUE_WAR

IDLE, APPLY, PREPARE, WAR = range(4)
# Short, so that a player sees a whole war in an evening.
PHASE_SECONDS = {APPLY: 60, PREPARE: 120, WAR: 1800}
SMALLEST_LEAGUE = 5
LARGEST_ROSTER = 20
# Each fighter attacks twice a war; a camp stands two attacks, and gives its league three stars at
# most, however often it falls.
ATTACKS_PER_FIGHTER, DEFENCES_PER_CAMP, STARS_PER_CAMP = 2, 2, 3
FIRST_OWN_CAMP, FIRST_OPPONENT_CAMP = 500, 520
SWAPPED, NO_PRIVILEGE, ALREADY_CHANGED = range(3)
NOT_NOW, TOO_FEW = 1, 2
# How a battle's record is written: its version, the wall's class and column, the fall of a fighter
# who stands to the end, and the steps (fifty a second) at which the fallen fall.
REPLAY_VERSION, WALL_CLASS, WALL_COLUMN, STANDS = 5, 600, 7, -1
FIRST_FALL, FALL_GAP = 200, 75
# The stars that the attackers of the townsfolk's rounds take.
ROUND_STARS = (3, 1, 1)


def phase(call, league):
    """The state and the seconds left in it. A war that is over leaves its result behind."""
    war = league.get("war")
    if not war:
        return IDLE, 0
    _without_the_departed(call, league, war)
    elapsed = call.now - war["applied_at"]
    for state in (APPLY, PREPARE, WAR):
        if elapsed < PHASE_SECONDS[state]:
            if state >= PREPARE:
                _match(call, league, war)
            if state == WAR:
                _fight(call, league, war)
            return state, PHASE_SECONDS[state] - elapsed
        elapsed -= PHASE_SECONDS[state]
    _end(call, league, war)
    return IDLE, 0


def holds_camp(call, league, player_id):
    return phase(call, league)[0] in (PREPARE, WAR) and player_id in league["war"]["roster"]


def document(call, league):
    """What the login, "LBGetMap" and the war map tell of the war."""
    state, left = phase(call, league) if league else (IDLE, 0)
    battle = {"state": state, "left_time": left}
    if league and league.get("last_battle_stat"):
        battle["last_battle_stat"] = league["last_battle_stat"]
    reply = {"league_battle": battle, "is_map_valid": state in (PREPARE, WAR)}
    if state not in (PREPARE, WAR):
        return reply

    war, opponent = league["war"], _opponent(call, league)
    stat = _stat(call, league)
    battle.update(opp_league=_opp_league(call, opponent), stars=stat["stars"], opp_stars=stat["opp_stars"],
                  player_fight_count=sum(each["attacker_id"] == call.player_id for each in war["fights"]))
    camps = {}
    for first, roster, side in ((FIRST_OWN_CAMP, war["roster"], league),
                                (FIRST_OPPONENT_CAMP, war["opp_roster"], opponent)):
        for index, player_id in enumerate(roster):
            fighter = _fighter(call, side, war, player_id, index)
            defence, levels = _defence(call, player_id)
            camps[str(first + index)] = {"league_member": {**fighter, "soldier_info": {"levels": levels}},
                                         **defence}
    reply["map_enemy"] = camps
    return reply


@seed("at_war")
def war_under_way(call):
    """The veteran's league is at war with the league nearest its size, and he holds one of its
    camps, on the war's map. The league is every account's of the server: a war that an earlier
    account began goes on as it stands, its fights and its clock, and a later one takes a camp of
    his own while the roster has room."""
    if not (league := _leagues.of(call)):
        return
    if phase(call, league)[0] == IDLE:
        war = league["war"] = {"applied_at": call.now - PHASE_SECONDS[APPLY] - PHASE_SECONDS[PREPARE]}
        _match(call, league, war)
        if call.player_id in war["reserves"]:
            war["reserves"].remove(call.player_id)
            war["reserves"].append(war["roster"].pop())
            war["roster"].append(call.player_id)
    elif "roster" in (war := league["war"]) and call.player_id not in war["roster"] + war["reserves"]:
        side = war["roster"] if len(war["roster"]) < LARGEST_ROSTER else war["reserves"]
        side.append(call.player_id)
    _maps.world(call)["map_id"] = LEAGUE_WAR
    _maps.begin(call, LEAGUE_WAR)


@login_members
def war_at_login(call):
    """A member of a league is offered its wars: the camp's war button and the atlas's war map."""
    league = _leagues.of(call)
    return {"league_battle": document(call, league), "has_league_war": int(league is not None)}


@_maps.map_members
def war_on_its_map(call, map_id):
    return {"league_battle": document(call, _leagues.of(call))} if map_id == LEAGUE_WAR else {}


@request("LBGetMap")
def war_map(call):
    return {"data": document(call, _leagues.own(call))}


@request("LBApply")
def sign_up(call):
    league = _leagues.own(call)
    if _leagues.title(league, call.player_id) != LEADER:
        raise Refusal("only the leader signs the league up", NOT_NOW)
    if len(league["members"]) < SMALLEST_LEAGUE:
        raise Refusal("the league is too small", TOO_FEW)
    if phase(call, league)[0] != IDLE:
        raise Refusal("the league has signed up already", NOT_NOW)
    league["war"] = {"applied_at": call.now}


@request("LBMembers")
def rosters(call):
    league = _leagues.own(call)
    if phase(call, league)[0] not in (PREPARE, WAR):
        return {"data": {"members_battled": [], "members_not_battled": []}}

    war, wanted = league["war"], call.body.int("league_id")
    if wanted == league["league_id"]:
        return {"data": _own_rosters(call, league)}
    opponent = _opponent(call, league)
    # An opponent that is gone leaves its camps on the map, but no id of its own to ask for them by.
    if wanted != war["opponent"] and opponent is not None:
        raise Refusal("that league is not the opponent")
    return {"data": {"members_battled": [_fighter(call, opponent, war, each, index)
                                         for index, each in enumerate(war["opp_roster"])]}}


@request("LBChangeMember")
def swap(call):
    league = _leagues.own(call)
    if phase(call, league)[0] != PREPARE:
        raise Refusal("members are swapped only while preparing", NOT_NOW)

    war = league["war"]
    leaving, coming = call.body.int("player_id_from"), call.body.int("player_id_to")
    mine = _leagues.title(league, call.player_id)
    if leaving not in war["roster"] or coming not in war["reserves"]:
        code = ALREADY_CHANGED
    elif _leagues.title(league, leaving) not in {LEADER: (MEMBER, ELDER), ELDER: (MEMBER,)}.get(mine, ()):
        code = NO_PRIVILEGE
    else:
        war["roster"][war["roster"].index(leaving)] = coming
        war["reserves"][war["reserves"].index(coming)] = leaving
        code = SWAPPED
    return {"data": {"code": code, **_own_rosters(call, league)}}


@request("LBStat")
def situation(call):
    league = _leagues.own(call)
    if phase(call, league)[0] != WAR:
        return {"data": {"stat": {side: dict.fromkeys(("used_count", "won_count", "lose_count", "left_count"), 0)
                                  for side in ("self", "opp")}, "records": []}}
    stat = _stat(call, league)
    return {"data": {"stat": {"self": stat["self"], "opp": stat["opp"]},
                     "records": [{key: fight[key] for key in ("record_id", "is_win", "is_attack", "star",
                                                              "player_name", "opp_player_name")}
                                 for fight in league["war"]["fights"]]}}


# The course of a war

def _match(call, league, war):
    if "opponent" in war:
        return
    others = [other for other in call.world("leagues").values()
              if other is not league and len(other["members"]) >= SMALLEST_LEAGUE and not other.get("war")]
    opponent = min(others, key=lambda other: abs(len(other["members"]) - len(league["members"])))
    war["opponent"] = opponent["league_id"]
    war["roster"], war["reserves"] = _pick(call, league)
    war["opp_roster"], _ = _pick(call, opponent)
    war["fights"] = []


def _pick(call, league):
    """The strongest fight; one member in five stays behind."""
    by_medals = sorted(_people.known(call, _leagues.member_ids(league)),
                       key=lambda each: -_people.describe(call, each)["medal"])
    count = min(len(by_medals) - len(by_medals) // 5, LARGEST_ROSTER)
    return by_medals[:count], by_medals[count:]


def _fight(call, league, war):
    """The townsfolk fight the first rounds by themselves. Each attacker takes the camp, unless he
    has no army to take it with, as a player who has never saved a formation: he loses."""
    if war.get("fought"):
        return
    war["fought"] = True
    ours = [each for each in war["roster"] if each in _people.TOWNSFOLK or each in _people.CROWD]
    theirs = war["opp_roster"]
    for round_, (own, other) in enumerate(zip(ours, theirs[:len(ROUND_STARS)])):
        attacked = round_ % 2 == 0
        attacker_id, defender_id = (own, other) if attacked else (other, own)
        attacker_won = bool(_army(call, attacker_id))
        won = attacker_won == attacked
        fight = {
            "record_id": 9000 + round_, "is_win": int(won), "is_attack": int(attacked),
            "star": ROUND_STARS[round_] if attacker_won else 0,
            "player_name": _people.describe(call, own)["name"], "opp_player_name": _people.describe(call, other)["name"],
            "own_id": own, "attacker_id": attacker_id, "defender_id": defender_id}
        fight["record"] = _record(call, fight, attacker_won)
        war["fights"].append(fight)


def _record(call, fight, attacker_won):
    """The replay of a fight that the townsfolk fought by themselves: the attacker's army against
    the defender's behind its wall, and the moments at which the fallen fell. A replay takes its
    deaths from its record, so it ends as the fight did, with the stars that it took: the
    attacker's hero stands for one of them, the defender's hero and his troops for the other two."""
    attackers, defenders = _army(call, fight["attacker_id"]), _army(call, fight["defender_id"])
    wall_level = _people.describe(call, fight["defender_id"])["level"]
    defenders.append([WALL_CLASS, _wall_hp(call, wall_level)])
    stars = fight["star"] if attacker_won else 0

    falling = {id(row): False for row in attackers + defenders}
    if not attacker_won:
        falling.update({id(row): True for row in attackers})
    else:
        falling[id(defenders[-1])] = True
        if stars >= 2:
            falling.update({id(row): True for row in defenders})
        if stars < 3:
            falling[id(attackers[-1])] = stars == 2
    # Troops fall first, then the heroes, then the wall; one every second and a half.
    order = [row for row in (*attackers[:-1], *defenders[:-2], *attackers[-1:], *defenders[-2:]) if falling[id(row)]]
    frames = {id(row): FIRST_FALL + FALL_GAP * index for index, row in enumerate(order)}

    def side(rows):
        fell = [frames.get(id(row), STANDS) for row in rows]
        places = [(row[2], row[3]) if len(row) > 3 else (WALL_COLUMN, 0) for row in rows]
        return rows, [[*place, frame] for place, frame in zip(places, fell)], \
            [{str(frame): 0} if frame != STANDS else {} for frame in fell]

    (la, lad, lads), (ra, rad, rads) = side(attackers), side(defenders)
    return {"sd": fight["record_id"], "v": REPLAY_VERSION, "la": la, "lad": lad, "lads": lads, "lh": {},
            "ra": ra, "rad": rad, "rads": rads, "rh": {}, "input": []}


def _army(call, player_id):
    """A camp holder's army as a battle's record writes it, the hero last."""
    defence, levels = _defence(call, player_id)
    hero_level = defence["level"]
    troops, heroes = [], []
    for row in defence["hero_formation"]:
        class_id, column, line = row[0], row[2], row[3]
        if class_id in _hero.HERO_CLASSES:
            heroes.append([class_id, hero_level, column, line, 1, 0])
        else:
            troops.append([class_id, 0, column, line, levels.get(str(class_id), 1), 0])
    return troops + heroes[:1]


def _wall_hp(call, level):
    walls = call.package.table("configs/camp.conf")["camp"]["deWall"]
    return next((each["hp"] for each in walls if each["campLv"] == level), walls[-1]["hp"])


def _end(call, league, war):
    stat = _stat(call, league) if "opponent" in war else None
    opponent = _opponent(call, league)
    league.pop("war")
    if not stat:
        return
    won = stat["stars"] > stat["opp_stars"]
    league["last_battle_stat"] = {
        "stat": {"self": {"is_win": int(won), "fighter_count": len(war["roster"]),
                          "bonus_league": 300 if won else 100, "bonus_battled": 60 if won else 20,
                          "bonus_not_battled": 10}},
        "opp_league": {"name": opponent["name"], "logo": opponent["logo"]} if opponent else {}}


def _stat(call, league):
    war = league["war"]
    fights = war.get("fights", [])
    counts = {}
    for side, attacking, fighters in (("self", 1, war["roster"]), ("opp", 0, war["opp_roster"])):
        attacks = [each for each in fights if each["is_attack"] == attacking]
        won = sum(each["is_win"] == attacking for each in attacks)
        counts[side] = {"used_count": len(attacks), "won_count": won, "lose_count": len(attacks) - won,
                        "left_count": max(ATTACKS_PER_FIGHTER * len(fighters) - len(attacks), 0)}
    # Each camp gives what it lost, three stars at most: a store may keep a war from before the
    # camps' limits held, where one camp fell again and again.
    for total, attacking in (("stars", 1), ("opp_stars", 0)):
        camps = {each["defender_id"] for each in fights if each["is_attack"] == attacking}
        counts[total] = sum(stars_taken(fights, camp) for camp in camps)
    return counts


def defences(fights, player_id):
    """The attacks on that player's camp."""
    return [each for each in fights if each["defender_id"] == player_id]


def stars_taken(fights, player_id):
    """The stars that the attackers of that camp took, which its league has lost. An attacker of
    the player's league wins when the fight is won, and one of the other league when lost."""
    taken = sum(each["star"] for each in defences(fights, player_id) if each["is_win"] == each["is_attack"])
    return min(taken, STARS_PER_CAMP)


def _opponent(call, league):
    return _leagues.by_id(call, league["war"].get("opponent"))


def _opp_league(call, opponent):
    if not opponent:
        return {}
    return {"id": opponent["league_id"], "name": opponent["name"],
            "cmdr": {"name": _leagues.leader_name(call, opponent)},
            "count": len(opponent["members"]), "count_max": _leagues.capacity(call, opponent),
            "medal": _leagues.medals(call, opponent),
            "logo": opponent["logo"], "notice": opponent["notice"],
            "skills": [[kind, level] for kind, level in enumerate(opponent["skill"]) if level]}


def _without_the_departed(call, league, war):
    """A camp whose holder's account was deleted leaves the map at the next look at the war; the
    fights fought there stay on record, with the names that they were fought under. A member who
    has left the league, or was sent away, leaves its roster and its reserves alike."""
    members = league["members"]
    for side in ("roster", "reserves"):
        if side in war:
            war[side] = [each for each in _people.known(call, war[side]) if str(each) in members]
    if "opp_roster" in war:
        war["opp_roster"] = _people.known(call, war["opp_roster"])


def _own_rosters(call, league):
    war = league["war"]
    return {"members_battled": [_fighter(call, league, war, each, index) for index, each in enumerate(war["roster"])],
            "members_not_battled": [_fighter(call, league, war, each, index)
                                    for index, each in enumerate(war["reserves"])]}


def _fighter(call, league, war, player_id, index):
    fights = war.get("fights", [])
    attacks = [each for each in fights if each["attacker_id"] == player_id]
    defences = [each for each in fights if each["defender_id"] == player_id]
    # An attacker of the player's league wins when the fight is won, and one of the other league when lost.
    taken = sum(each["star"] for each in defences if each["is_win"] == each["is_attack"])
    last = defences[-1] if defences else None
    # The other league is gone once its last member has left it, or deleted his account.
    members = league["members"] if league else {}
    return {**_people.describe(call, player_id), "player_id": player_id,
            "title": members.get(str(player_id), {}).get("title", MEMBER), "formation": None,
            "defend_detail": [{"enemy_name": _enemy_name(each, player_id), "star": each["star"]} for each in attacks],
            "defend": {"star": min(taken, 3), "defend_count": len(defences),
                       "enemy_name": _enemy_name(last, player_id) if last else "",
                       "record_id": last["record_id"] if last else 0}}


def _defence(call, player_id):
    """The army that the camp's holder left in it, as the client builds a layout from a player's,
    and the levels of its troops."""
    who = _people.describe(call, player_id)
    if player_id in _people.TOWNSFOLK or player_id in _people.CROWD:
        formation = _people.defence(call, player_id)["hero_formation"]
        levels = {str(row[0]): max(1, who["level"] // 4) for row in formation}
    else:
        formation = _people.formation(call, player_id)
        levels = {}
    return {"hero_id": who["hero_id"], "hero_name": who["name"], "country": who["country"],
            "level": who["level"], "hero_formation": formation}, levels


def _enemy_name(fight, player_id):
    return fight["opp_player_name"] if player_id == fight["own_id"] else fight["player_name"]
