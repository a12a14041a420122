"""Raids on other players' camps: the search, each round's result, and the run of rounds that a
player may fight on or stop. The account's "pvp" (features/entries.py) keeps the run."""

from base import Refusal, request
from features import _achievements, _fights, _hero, _leagues, _mail, _people, _purse, _tables, _tally
from features._achievements import Achievement
from features._fights import WON
from features.entries import IDLE, LOST, MATCHED

# A run's decision waits in this state, also across logins.
DECIDING = 2
# A defence report's "revenge".
OPEN, AVENGED = 0, 1
GRANTED = 53
# Each round won adds this much to the bonus of the next.
BONUS_STEP = 20


@request("GetPVP")
def search(call):
    pvp = call.account["pvp"]
    cost = _search_cost(call)
    if call.body.int("cost_money", low=0) != cost:
        raise Refusal(f"a search costs {cost}")
    _purse.pay_coins_or_zeus(call, cost)
    _tally.add(pvp, "change_times")

    # A fresh run.
    pvp |= {"round": 0, "revenge": 0, "existing_money": 0, "existing_zeus": 0, "existing_soul": 0,
            "bonus_ratio": 0}
    return _match(call)


@request("PVPResult")
def take_result(call):
    pvp = call.account["pvp"]
    if pvp["state"] != MATCHED or call.body.int("enemy_id") != pvp.get("enemy_id"):
        raise Refusal("no raid on that player is under way")
    _fights.take_costs(call)
    call.body.int("star", low=0, high=3)

    if pvp["round"] == 0:
        pvp["remain_play_times"] = max(pvp["remain_play_times"] - 1, 0)
    # A revenge is a round 0 of its own; a run's later round never avenges, whatever a store kept.
    if pvp["revenge"] and pvp["round"] == 0 and (report := waiting_revenge(
            call, pvp["enemy_id"], call.body.int("revenge_record_id", 0))):
        report["revenge"] = AVENGED

    if _fights.result(call) != WON:
        return _with_reports(call, _lose(call), won=False)

    _fights.count_kills(call)
    _achievements.add(call, Achievement.PVP_WINS, 1)
    stake = pvp["result"]
    ratio = 100 + pvp["bonus_ratio"]
    money, medal = stake["win_money"] * ratio // 100, stake["win_medal"]
    zeus = 1 + pvp["round"]
    _tally.add(call.account["player_info"], "medal", medal)

    _tally.add(pvp, "round")
    pvp |= {"state": DECIDING, "existing_money": _tally.capped(pvp["existing_money"], money),
            "existing_zeus": _tally.capped(pvp["existing_zeus"], zeus),
            "bonus_ratio": BONUS_STEP * pvp["round"]}
    offer = {member: pvp[member] for member in
             ("round", "existing_money", "existing_zeus", "existing_soul", "bonus_ratio")}
    return _with_reports(call, {
        "star": call.body.int("star"), "money": money, "medal": medal, "zeus": zeus,
        "player_medal": call.account["player_info"]["medal"],
        "continue_info": {"continue_show": 1, **offer}, **_purse.balances(call)}, won=True)


@request("PVPContinue", ack=GRANTED)
def fight_on(call):
    pvp = call.account["pvp"]
    if pvp["state"] != DECIDING:
        raise Refusal("no round has been won")
    # A revenge is one round: the game fights the rounds after it as a run's, and their results
    # avenge no defence lost to the opponents that the run meets.
    pvp["revenge"] = 0
    return _match(call)


@request("PVPNotContinue")
def stop(call):
    """Pays the stake that the server has kept, whatever the client says it adds."""
    if call.account["pvp"]["state"] != DECIDING:
        raise Refusal("no round has been won")
    return _pay_stake(call)


@request("QuitPVP")
def quit_run(call):
    pvp = call.account["pvp"]
    if pvp["state"] != MATCHED or pvp["round"] < 1:
        raise Refusal("no later round is waiting")
    return _pay_stake(call)


def _search_cost(call):
    other = _tables.camp_table(call)["other"]
    ratios = other["pvp_cost_ratio2"]
    factor = ratios[min(call.account["pvp"]["change_times"], len(ratios) - 1)]
    return int((other["pvp_silver"] + other["pvp_cost_ratio"] * (_hero.level(call) - 1)) * factor)


def waiting_revenge(call, enemy_id, record_id=0):
    """The report of a lost defence against that raider that has not been avenged, or None: the
    one of that record if it is one, as the game marks the report that the revenge came from. A
    report speaks for the raider, whose stars are the defender's loss."""
    waiting = [report for name in (_mail.NEW_DEFENCES, _mail.DEFENCES) for report in _mail.folder(call, name)
               if report.get("enemy_id") == enemy_id and not report.get("pvp_type")
               and report.get("star", 0) > 0 and report.get("revenge", OPEN) == OPEN]
    return next((report for report in waiting if report.get("record_id") == record_id),
                waiting[0] if waiting else None)


def start_revenge(call, enemy_id):
    """A raid on the camp of one who raided the player's; a round of its own, with no run after."""
    pvp = call.account["pvp"]
    found = {"enemy_id": enemy_id, "enemy": _defence(call, enemy_id), "result": _stake(call)}
    pvp |= {"state": MATCHED, "round": 0, "revenge": 1, "existing_money": 0, "existing_zeus": 0,
            "existing_soul": 0, "bonus_ratio": 0, **found}
    return {**found, **_purse.balances(call)}


def _stake(call):
    return {"win_money": 20 * _hero.level(call), "win_medal": 6, "lose_medal": 3}


def _match(call):
    """The next opponent in turn, remembered until the round has been fought."""
    pvp = call.account["pvp"]
    others = [each for each in _people.everybody(call) if each != call.player_id]
    turn = (pvp["change_times"] + pvp["round"]) % len(others)
    # The listing reads no account, and cannot tell one that damage has left unreadable: such a
    # player is passed over as one who has gone, for the next in turn. The townsfolk are always
    # there.
    enemy_id = next(each for each in others[turn:] + others[:turn] if not _people.has_gone(call, each))
    found = {"enemy_id": enemy_id, "enemy": _defence(call, enemy_id),
             "result": _stake(call)}
    pvp |= {"state": MATCHED, **found}
    return {**found, **_purse.balances(call)}


def _defence(call, player_id):
    """The camp's defence, as the client builds a layout from it."""
    who = _people.describe(call, player_id)
    if player_id in _people.TOWNSFOLK:
        formation = _people.defence(call, player_id)["hero_formation"]
        levels = {str(row[0]): max(1, who["level"] // 4) for row in formation}
    else:
        formation = _people.formation(call, player_id)
        levels = {}
    return {"name": who["name"], "country": who["country"], "summon_fid": 0, "id": who["hero_id"],
            "level": who["level"], "formation": formation, "soldier_info": {"levels": levels},
            "enemy_equips": [], "enemy_suit": [], "enemy_spells": []}


def _with_reports(call, reply, *, won):
    """The round's report for the raider, in the reply's "mails" and in his mailbox, and one for
    the defender, unless he is one of the townsfolk, whose mail nobody reads. Both speak for the
    raider, with his stars (0 when he lost) and the replay as he fought it. The defender loses the
    coins stolen and the medals of a lost round, and takes those medals when the raid fails."""
    pvp = call.account["pvp"]
    defender_id = pvp["enemy_id"]
    record = _fights.replay(call)
    battle = {"record_id": _mail.next_record_id(call), "star": reply["star"],
              **({"record": record} if record else {})}

    # A defender who has deleted his account since the search is told of as the search found him.
    known = _people.is_known(call, defender_id)
    defender = pvp["enemy"] if not known and "enemy" in pvp else _people.describe(call, defender_id)
    attack = _mail.report_attack(call, {
        **battle, **_league_of(call, defender_id), "enemy_id": defender_id, "name": defender["name"],
        "level": defender["level"], "country": defender["country"], "money": reply["money"],
        "medal": reply["medal"], "zeus": reply["zeus"]})

    if defender_id not in _people.TOWNSFOLK and known:
        raider, medals = _people.describe(call, call.player_id), pvp["result"]["lose_medal"]
        money, medal = _defenders_loss(call, defender_id, medals) if won else (0, medals)
        _mail.report_defence(call, defender_id, {
            **battle, **_league_of(call, call.player_id), "enemy_id": call.player_id,
            "name": raider["name"], "level": raider["level"], "country": raider["country"],
            "revenge": 0, "money": money, "medal": medal})
    return {**reply, "mails": [{**attack, "past_time": 0}]}


def _defenders_loss(call, defender_id, medals):
    """What a lost defence takes: the coins that the raider says were stolen and the stake's medals,
    never more than the camp holds. His client books the report as it stands, so a raider's word
    must not reach past the defender's purse."""
    held = _people.account(call, defender_id)["player_info"]
    stolen = min(call.body.int("steal_money", 0, low=0), held["money"])
    return -stolen, -min(medals, held["medal"])


def _league_of(call, player_id):
    league = _leagues.of(call, player_id)
    return {"league": league["name"]} if league else {}


def _lose(call):
    pvp = call.account["pvp"]
    info = call.account["player_info"]
    info["medal"] = max(info["medal"] - pvp["result"]["lose_medal"], 0)
    pvp |= {"state": LOST, "existing_money": 0, "existing_zeus": 0, "existing_soul": 0}
    return {"star": 0, "money": 0, "medal": -pvp["result"]["lose_medal"], "zeus": 0,
            "player_medal": info["medal"], "continue_info": {"continue_show": 0},
            **_purse.balances(call)}


def _pay_stake(call):
    pvp = call.account["pvp"]
    _purse.gain(call, coins=pvp["existing_money"], zeus=pvp["existing_zeus"])
    _achievements.add(call, Achievement.PVP_RUN_COINS, pvp["existing_money"])
    pvp |= {"state": IDLE, "round": 0, "revenge": 0, "existing_money": 0, "existing_zeus": 0,
            "existing_soul": 0, "bonus_ratio": 0}
    for member in ("enemy", "enemy_id", "result"):
        pvp.pop(member, None)
    return {"items": {}, **_purse.balances(call)}
