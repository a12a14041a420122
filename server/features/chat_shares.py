"""What the chat carries besides lines: the paid end of the world chat's wait, replays that
players share and like, and help with a member's work at the smithy."""

import math

from base import Refusal, login_members, request
from features import _chat, _hero, _leagues, _mail, _people, _purse, _tables, _tally
from features._reports import CLOCK_SLACK, HELD

WAIT_BOUGHT, NOT_BOUGHT = 80, 0
SHARED_REPORT, SPEED_UP = 133, 4
LEAGUE_SHARE, WORLD_SHARE = 1, 2
KEPT_LIKERS, MOST_HELPERS = 5, 5
# "GetPVPRecordInfo" and "LBRecord" answer in "data": 0 with the battle, 1 without.
FOUND, NOT_KEPT = 0, 1
ATTACK_RECORD, DEFENCE_RECORD = 1, 2
# A player shares a replay once in so many seconds, as his game lets him. The client counts its
# waits down by itself, so one that ends a second early is let through (CLOCK_SLACK).
SHARE_WAIT = 20
LAST_LEVEL_OF_FREE_WAITS = 5


def start_world_wait(call):
    """A world line makes its sender wait before the next, unless he pays to end the wait; a line
    sent while it runs is refused, as the game's chat never sends one."""
    if call.account.get("world_chat_ready_at", 0) - CLOCK_SLACK > call.now:
        raise Refusal("the player must wait before his next world line")
    wait = call.package.table("configs/camp.conf").get("world_chat_cd", 0)
    call.account["world_chat_ready_at"] = call.now + wait


@request("WorldChat", ack=WAIT_BOUGHT)
def end_world_wait(call):
    """The game counts its wait down by itself, and may find it running where this one has ended:
    after a line that was not taken, or with the box that offers the end left open past it. Such a
    purchase, or one priced for less than the rest of this wait, buys nothing and costs nothing,
    and the reply tells the wait that is left, which the game follows."""
    left = call.account.get("world_chat_ready_at", 0) - call.now
    cost = call.body.int("cost_zeus", low=0)
    if left <= 0 or cost < price_of_time(call, left - CLOCK_SLACK):
        return {"ack_code": NOT_BOUGHT, "world_chat_cd": max(left, 0), **_purse.balances(call)}
    _purse.pay(call, zeus=cost)
    call.account["world_chat_ready_at"] = call.now
    return _purse.balances(call)


@login_members
def share_wait(call):
    """The wait after a shared replay outlasts the login, in the game as here."""
    return {"share_replay_cd": max(call.account.get("shared_replay_at", -SHARE_WAIT) + SHARE_WAIT - call.now, 0)}


def price_of_time(call, seconds):
    """The zeus that end a wait, as the game prices the blacksmith's time: by the bands of the camp's
    table, at least one, and nothing for a young hero."""
    if seconds <= 0 or _hero.level(call) <= LAST_LEVEL_OF_FREE_WAITS:
        return 0
    price = 0
    for band in reversed(_tables.camp_table(call)["equip"]["time_cost"]):
        if seconds >= band["time_down"] and band["times"]:
            price += (seconds - band["time_down"]) / band["times"]
            seconds = band["time_down"]
    return max(math.ceil(price), 1)


def _find_report(call, owner_id, record_id):
    """A report of the owner's mailbox that keeps its replay, and whether it was his attack."""
    for name, kind in ((_mail.ATTACKS, ATTACK_RECORD), (_mail.DEFENCES, DEFENCE_RECORD),
                       (_mail.NEW_DEFENCES, DEFENCE_RECORD)):
        for report in _mail.folder(call, name, owner_id):
            if report.get("record_id") == record_id:
                return report, kind
    return None, None


@request("GetPVPRecordInfo")
def replay_of_a_raid(call):
    """A report is its owner's, and whoever reads a line of the chat that shares it; to anybody
    else it is not kept, whether it is or not."""
    owner_id, record_id = call.body.int("sender_id"), call.body.int("record_id")
    # A chat that the game still shows may share the report of a player who has deleted his
    # account since: it is not kept, as his reports went with him.
    if _people.has_gone(call, owner_id):
        return {"data": {"code": NOT_KEPT}}
    _people.account(call, owner_id)
    report, kind = _find_report(call, owner_id, record_id)
    if not report or "record" not in report or not (owner_id == call.player_id
                                                    or _is_shared(call, owner_id, record_id)):
        return {"data": {"code": NOT_KEPT}}
    return {"data": {"code": FOUND, "record_type": kind, "record_data": report}}


def _is_shared(call, owner_id, record_id):
    league = _leagues.of(call)
    channels = (_chat.WORLD, league) if league else (_chat.WORLD,)
    return any(message["msgType"] == SHARED_REPORT and message["from"] == owner_id
               and message["params"].get("record_id") == record_id
               for channel in channels for message in _chat.history(call, channel))


@request("LBRecord")
def replay_of_a_league_battle(call):
    league = _leagues.own(call)
    record_id = call.body.int("record_id")
    fights = league.get("war", {}).get("fights", [])
    fight = next((each for each in fights if each.get("record_id") == record_id), None)
    if not fight or "record" not in fight:
        return {"data": {"code": NOT_KEPT}}
    return {"data": {"code": FOUND, "record_data": {"record": fight["record"], "star": fight["star"]}}}


def _channel(call, share_type):
    if share_type == WORLD_SHARE:
        return _chat.WORLD
    if share_type == LEAGUE_SHARE:
        return _leagues.own(call)
    raise Refusal("a replay is shared with the league or the world")


@request("SharePVPRecord")
def share_replay(call):
    record_id = call.body.int("record_id")
    report, _ = _find_report(call, call.player_id, record_id)
    channel = _channel(call, call.body.int("share_type"))
    if not report:
        # The game keeps every defence report that it was shown, the folders only the latest few:
        # one that has gone from them is shared as nothing, where a refusal would send the game to
        # the login. A record never given is refused.
        if not 0 < record_id <= call.world("mail").get("last_record", 0):
            raise Refusal("the player has no such report")
        return
    # The game's wait runs from the share's answer; this one from its arrival, and lets it be as late
    # as any report that the game may have held.
    if call.account.get("shared_replay_at", -SHARE_WAIT) + SHARE_WAIT - HELD > call.now:
        raise Refusal("the player shared a replay only a moment ago")
    call.account["shared_replay_at"] = call.now
    _chat.post(call, channel, call.player_id, kind=SHARED_REPORT,
               params={"record_id": record_id, "liked_count": 0, "liked_players": []})


@request("LikePVPRecord")
def like_replay(call):
    channel, seq = _channel(call, call.body.int("share_type")), call.body.int("msg_seq")
    message = next((each for each in _chat.history(call, channel) if each["seq"] == seq), None)
    if not message:
        # The game's chat keeps the lines that it was shown, which the channel may have let go
        # since: pushed out by newer ones, or gone with a sender who deleted his account. A like of
        # one counts nothing, and the liker's game goes on, where a refusal would send it to the
        # login. A line that the channel never gave is refused.
        if not 0 < seq <= _chat.last_seq(call, channel):
            raise Refusal("the chat keeps no such message")
        return
    params = message["params"]
    if message["msgType"] != SHARED_REPORT or params.get("record_id") != call.body.int("record_id"):
        raise Refusal("that message shares no such replay")
    if message["from"] == call.player_id:
        raise Refusal("a player cannot like his own replay")
    # The line shows only the latest few who like it, but remembers all of them: each likes it once.
    # A line kept from before remembers those that it shows.
    shown = [each["player_id"] for each in params.get("liked_players", [])]
    likers = params.get("liker_ids") or shown
    if call.player_id in shown:
        raise Refusal("the player likes it already")
    if call.player_id in likers:
        # His game offers the like again once he is no longer shown, as after a restart: he likes
        # it still, and nothing more is counted. Refused, it would send him back to the login.
        return

    liker = {"player_id": call.player_id, "name": _people.describe(call, call.player_id)["name"]}
    _chat.alter(call, channel, message["seq"], liked_count=_tally.capped(params.get("liked_count", 0)),
                liked_players=[*params.get("liked_players", []), liker][-KEPT_LIKERS:],
                liker_ids=[*likers, call.player_id])


@request("HelpMember")
def help_member(call):
    league, guid = _leagues.own(call), call.body.text("guid")
    message = next((each for each in _chat.history(call, league)
                    if each["msgType"] == SPEED_UP and each["params"].get("guid") == guid
                    and each["from"] == call.body.int("obj_id")), None)
    # The game offers its help from the call that its chat shows, which may be older than what the
    # league keeps: pushed out by newer lines, gone with a sender who deleted his account, or
    # helped by others while the game was not linked to hear of it. Such help counts nothing, and
    # the helper's game goes on, where a refusal would send it to the login.
    if not message:
        return
    helpers = message["params"].get("helpers", [])
    if message["from"] == call.player_id:
        raise Refusal("a player cannot help with his own work")
    if len(helpers) >= MOST_HELPERS or any(each["player_id"] == call.player_id for each in helpers):
        return

    helper = {"player_id": call.player_id, "name": _people.describe(call, call.player_id)["name"]}
    _chat.alter(call, league, message["seq"], helpers=[*helpers, helper])
