"""The attacks of the league war: a lock on the defender, then the attack's result on map 6000."""

from base import Refusal, request
from features import _fights, _hero, _leagues, _people, _purse, league_war
from features._fights import WON

# Any other code than the first two starts no fight: the war is not on, or its rules forbid it.
GRANTED, TAKEN_BY_OTHER, NO_FIGHT = range(3)
LOCK_SECONDS = 300
# The result's code for a fight that changes nothing but the player's own losses.
NOTED = 13


@request("LBLockPlayerToBattle")
def lock(call):
    """Only one member of a league holds a defender's camp at a time."""
    league = _leagues.own(call)
    if league_war.phase(call, league)[0] != league_war.WAR:
        return {"data": {"code": NO_FIGHT}}

    war, defender = league["war"], call.body.int("opp_id")
    # The war map shows what stops an attack before it asks, but what it shows may be old, as a
    # camp whose holder has deleted his account since: the fight does not start, and the player
    # stays where he was.
    if _obstacle(call, war, defender):
        return {"data": {"code": NO_FIGHT}}
    locks = war.setdefault("locks", {})
    held = locks.get(str(defender))
    if held and held["by"] != call.player_id and held["until"] > call.now:
        return {"data": {"code": TAKEN_BY_OTHER}}
    # He fights one battle at a time: a camp that he locked before is free for the others again.
    for camp in [camp for camp, other in locks.items() if other["by"] == call.player_id]:
        del locks[camp]
    locks[str(defender)] = {"by": call.player_id, "until": call.now + LOCK_SECONDS}
    # A lock lapses, so that a fight that the game gave up holds no camp for long; but a fight may
    # also go on past it, while the game is paused in the background or its result waits for the
    # network, and another member may lock the camp meanwhile, or another war begin. The player
    # keeps his last lock, so that its result is still taken when it comes.
    call.account["war_attack"] = {**_war_of(league), "defender": defender}
    return {"data": {"code": GRANTED}}


def take_attack(call):
    """The attack counts its stars for the league; the camp stays on the map for the next one."""
    league = _leagues.own(call)
    if league_war.phase(call, league)[0] != league_war.WAR:
        # A fight locked before the war's end may end after it: the troops that fell are lost, and
        # the attack counts for nothing. Refused, it would send the player back to the login.
        return _noted(call)

    war, me, defender = league["war"], call.player_id, call.body.int("enemy_id")
    locks = war.get("locks", {})
    held = locks.get(str(defender), {})
    attack = call.account.get("war_attack", {})
    late = held.get("by") != me
    if late and attack.get("defender") == defender and attack != {**_war_of(league), "defender": defender}:
        # He locked that camp in a war that has ended since, or in another league's.
        call.account.pop("war_attack")
        return _noted(call)
    if late and attack.get("defender") != defender:
        raise Refusal(f"player {defender} has not been locked for this attack")
    if obstacle := _fighters_obstacle(call, war):
        raise Refusal(obstacle)
    # A defender who has deleted his account since the lock has left the roster; his camp was open.
    departed = not _people.is_known(call, defender)
    if not departed and (obstacle := _camps_obstacle(war, defender)):
        # The camp was open when he locked it. Only a fight that outlasted its lock, or one whose
        # lock another's late result overtook, finds it fallen since: the two fought it at once,
        # and the later result counts for nothing.
        if (late or held.get("overtaken")) and _has_fallen(war, defender):
            _let_go(call, war, defender, late)
            return _noted(call)
        raise Refusal(obstacle)

    star = call.body.int("star", low=1, high=3)
    call.body.int("round", low=1, high=1)
    _fights.take_costs(call)
    won = _fights.result(call) == WON
    if won:
        _fights.count_kills(call)

    # The replay is kept for the league to watch, as a raid's is in its reports. A defender whose
    # account was deleted since the lock has left the map, and his name with it.
    record = _fights.replay(call)
    defender_name = _people.describe(call, defender)["name"] if not departed else ""
    war["fights"].append({
        "record_id": 9100 + len(war["fights"]), "is_win": int(won), "is_attack": 1,
        "star": star if won else 0, "player_name": _people.describe(call, me)["name"],
        "opp_player_name": defender_name,
        "own_id": me, "attacker_id": me, "defender_id": defender, **({"record": record} if record else {})})
    _let_go(call, war, defender, late)
    if late and str(defender) in locks:
        locks[str(defender)]["overtaken"] = True

    level = _hero.level(call)
    reply = _fights.grant(call, exp=(10 if won else 3) * level, money=(40 if won else 10) * level)
    return {**reply, **league_war.document(call, league), **_purse.balances(call)}


def _noted(call):
    _fights.take_costs(call)
    return {"ack_code": NOTED, **_purse.balances(call)}


def _let_go(call, war, defender, late):
    """His attack on that camp is over, and with it the lock that he holds on it."""
    call.account.pop("war_attack", None)
    if not late:
        war["locks"].pop(str(defender))


def _war_of(league):
    """Which war of which league: a league's wars begin at its sign-ups, one after another."""
    return {"league_id": league["league_id"], "applied_at": league["war"]["applied_at"]}


def _obstacle(call, war, defender):
    """Why the player may not attack that camp, by the rules that the war map tells him; None when
    he may."""
    return _fighters_obstacle(call, war) or _camps_obstacle(war, defender)


def _fighters_obstacle(call, war):
    """Only a fighter of the league's roster attacks, as often as a fighter may."""
    if call.player_id not in war["roster"]:
        return "the player fights in no camp of this war"
    if sum(each["attacker_id"] == call.player_id for each in war["fights"]) >= league_war.ATTACKS_PER_FIGHTER:
        return "the player has no attack left"
    return None


def _camps_obstacle(war, defender):
    """Only a camp of the other league's roster that is still open is attacked."""
    if defender not in war["opp_roster"]:
        return f"player {defender} defends no camp of the other league"
    if _has_fallen(war, defender):
        return f"the camp of player {defender} has fallen"
    return None


def _has_fallen(war, defender):
    return len(league_war.defences(war["fights"], defender)) >= league_war.DEFENCES_PER_CAMP or \
        league_war.stars_taken(war["fights"], defender) >= league_war.STARS_PER_CAMP
