"""Soldiers that the members of a league ask for and give."""

from base import Refusal, login_members, operation, request, seed
from features import (_army, _chat, _hero, _leagues, _mail, _maps, _people, _purse, _queues, _tables,
                      _tally, chat_shares)
from features._notices import Notice, notify

APPLIED, REQUESTS_LISTED = 45, 46
TROOP_ROOM_SKILL = 1
OPEN_SECONDS, COOLDOWN_SECONDS = 7200, 1800
CLOCK_SLACK = 60
GIFTS_PER_REQUEST = 5
# As long as the request's dialog lets one write.
MAX_MESSAGE_LENGTH = 128


def ask_for_soldiers(call, league, player_id, message, population, candidates):
    """Opens a request, in place of the member's last one."""
    serial = 1 + max((each["apply_serial"] for each in league["requests"]), default=0)
    seq = _chat.post(call, league, player_id, message, kind=_chat.SOLDIER_REQUEST,
                     params={"serial": serial, "apply_popu": 0, "apply_max_popu": population})

    league["requests"] = [each for each in league["requests"] if each["player_id"] != player_id]
    league["requests"].append({
        "player_id": player_id, "apply_serial": serial, "apply_msg": message, "candidate": candidates,
        "apply_popu": 0, "apply_max_popu": population, "asked_at": call.now, "seq": seq, "givers": []})


@seed("veteran", order=1)
def a_member_needs_troops(call):
    league = _leagues.of(call, _people.TOBIN)
    if league and not _open_requests(call, league):
        ask_for_soldiers(call, league, _people.TOBIN, "Raiders at my gate! Can anybody spare troops?", 120,
                         [10, 20, 30, 40])


@login_members
def own_request(call):
    league = _leagues.of(call)
    if (asked_at := _asked_at(call, league)) is None:
        return None
    own = next((each for each in (league or {}).get("requests", []) if each["player_id"] == call.player_id), None)
    return {"league": {"apply_cd": max(COOLDOWN_SECONDS - (call.now - asked_at), 0),
                       "apply_show_cd": max(OPEN_SECONDS - (call.now - own["asked_at"]), 0) if own else 0}}


def _asked_at(call, league):
    """When the player last asked for soldiers, or None. His wait is his own, as his game keeps it:
    leaving his league, or joining another, starts no new one. A store may keep only his league's
    request from before."""
    times = [each["asked_at"] for each in (league or {}).get("requests", []) if each["player_id"] == call.player_id]
    if "soldiers_asked_at" in call.account:
        times.append(call.account["soldiers_asked_at"])
    return max(times, default=None)


@request("ApplySoldier", ack=APPLIED)
def apply_for_soldiers(call):
    league, cost = _leagues.own(call), call.body.int("cost_zeus", low=0)
    # The wait after a request is bought at the price of the time left, as the game offers it.
    asked_at = _asked_at(call, league)
    left = 0 if asked_at is None else asked_at + COOLDOWN_SECONDS - CLOCK_SLACK - call.now
    if cost < chat_shares.price_of_time(call, left):
        raise Refusal("the player asked only a short while ago")
    if (room := room_for_league_troops(call)) <= 0:
        raise Refusal("the player has no room for more")

    message = call.body.text("message")
    if len(message) > MAX_MESSAGE_LENGTH:
        raise Refusal("the message is too long")

    _purse.pay(call, zeus=cost)
    classes = [row["armsID"] for row in _tables.camp_table(call)["arms_create_conf"]]
    ask_for_soldiers(call, league, call.player_id, message, room, classes)
    call.account["soldiers_asked_at"] = call.now


@request("ShowApplySoldierInfo", ack=REQUESTS_LISTED)
def list_requests(call):
    return {"apply_list": [_describe(call, asked) for asked in _open_requests(call, _leagues.own(call))],
            "donate_mails": _mail.folder(call, _mail.SOLDIERS)}


@request("DonateSoldier")
def donate(call):
    league, asker_id = _leagues.own(call), call.body.int("obj_id")
    class_id, count = call.body.int("soldier_id"), call.body.int("num", low=1)
    asked = next((each for each in _open_requests(call, league) if each["player_id"] == asker_id), None)
    if _army.entry(call, class_id)["num_in_hero"] < count:
        raise Refusal("the player has no such soldiers")

    # The client has sent them off already. If another member was quicker, they are simply lost.
    _army.add(call, class_id, -count)
    if not asked or not _takes(call, asked, class_id, count):
        return

    population = count * _population(call, class_id)
    asked["apply_popu"] += population
    asked["givers"].append(call.player_id)
    _tally.add(league["members"][str(call.player_id)], "soldier_out_total", population)
    _tally.add(league["members"][str(asker_id)], "soldier_in_total", population)

    _chat.alter(call, league, asked["seq"], apply_popu=asked["apply_popu"])
    _mail.deliver(call, _mail.SOLDIERS, asker_id, giver_id=call.player_id, soldier_id=class_id, num=count)
    notify(call, asker_id, Notice.NEW_DONATION)


@operation("HandleMailOps", 1)
def take_soldiers(call, op):
    """They may arrive as another class of their line. Those that did not fit keep waiting: the
    client takes no more than the league soldiers' room holds."""
    taken, mails = op.object("soldier_list"), _mail.folder(call, _mail.SOLDIERS)
    room = room_for_league_troops(call)
    for key in taken:
        if not key.isdecimal() or not _queues.recruit_config(call, int(key)):
            raise Refusal(f"{key} is no class of troops")
        class_id, missing = int(key), taken.int(key, low=1)
        room -= missing * _population(call, class_id)
        if room < 0:
            raise Refusal("the league soldiers have no room for them")
        _army.add(call, class_id, missing, _army.LEAGUE, in_camp=True)
        for mail in mails:
            if mail["soldier_id"] // 10 == class_id // 10:
                count = min(mail["num"], missing)
                mail["num"] -= count
                missing -= count
        if missing:
            raise Refusal("nobody has sent those soldiers")

    mails[:] = [mail for mail in mails if mail["num"]]
    if _maps.world(call)["in_camp"]:
        _army.join_hero(call)


def room_for_league_troops(call):
    """In population, as the client counts it: the league soldiers with the hero and waiting."""
    camp = next(row for row in _tables.camp_table(call)["camp_level_conf"] if row["heroLv"] == _hero.level(call))
    present = sum(_population(call, int(class_id)) * (soldiers["num_in_hero"] + soldiers["num_in_camp"])
                  for class_id, soldiers in call.account[_army.LEAGUE].items())
    return camp["allyPopuLimit"] + _leagues.skill_value(call, TROOP_ROOM_SKILL, as_counted=True) - present


def _open_requests(call, league):
    return [asked for asked in league["requests"]
            if call.now < asked["asked_at"] + OPEN_SECONDS and str(asked["player_id"]) in league["members"]
            and _people.is_known(call, asked["player_id"])]


def _takes(call, asked, class_id, count):
    return (asked["player_id"] != call.player_id and class_id in asked["candidate"]
            and asked["givers"].count(call.player_id) < GIFTS_PER_REQUEST
            and asked["apply_popu"] + count * _population(call, class_id) <= asked["apply_max_popu"])


def _population(call, class_id):
    return next(row["popu"] for row in _tables.camp_table(call)["arms_create_conf"] if row["armsID"] == class_id)


def _describe(call, asked):
    return {**asked, **_people.describe(call, asked["player_id"]),
            "times": asked["givers"].count(call.player_id),
            "cd_time": asked["asked_at"] + OPEN_SECONDS - call.now}
