"""Friends, their messages and their daily gifts. The townsfolk accept every application."""

from base import Refusal, login_members, request, seed
from features import _leagues, _mail, _maps, _people, _purse, _tables
from features._notices import Notice, notify

DAY = 86400
# As long as the message dialog lets one write: a message or a note is never cut short.
MAX_MESSAGE_LENGTH = 512
MAX_FOUND = 20

ZEUS_GIFT, ACTION_POINT_GIFT = range(2)
APPLICATION, MESSAGE = range(2)
PENDING = -1
LIMIT_REACHED, NOT_A_FRIEND, SENT, RECEIVED, ALL_RECEIVED = range(61, 66)


def describe_friend(call, player_id):
    league = _leagues.of(call, player_id) or {"name": "", "logo": 0}
    return {**_people.describe(call, player_id), "obj_id": player_id,
            "league_name": league["name"], "league_logo": league["logo"]}


@seed("veteran")
def old_friends(call):
    for friend_id, gift in ((_people.MIRA, ZEUS_GIFT), (_people.GARRICK, ACTION_POINT_GIFT)):
        _befriend(call, friend_id)
        _mail.deliver(call, _mail.FRIEND_GIFTS, obj_id=friend_id, info={"type": gift, "accepted": 0})


@login_members
def gift_counters(call):
    today = _today(call)
    return {"present_gift_times": len(today["sent"]), "receive_gift_times": today["received"]}


@request("ShowFriendInfo")
def list_friends(call):
    friends = _people.known(call, _friends(call, call.player_id))
    return {"friends": [_with_present(call, friend_id) for friend_id in friends]}


@request("SearchFriend")
def search(call):
    found = [each for each in _people.search(call, call.body.text("keyword"), MAX_FOUND + 1)
             if each != call.player_id]
    return {"players": [describe_friend(call, each) for each in found[:MAX_FOUND]]}


@request("ApplyFriend")
def apply(call):
    other_id = call.body.int("obj_id")
    # The lists that the game offers an application from (a search, the rankings, the chat) may
    # still show a player who has deleted his account since: he takes none, and the asker's game
    # goes on, where a refusal would send it back to the login.
    if other_id == call.player_id or _people.has_gone(call, other_id) \
            or call.player_id in _friends(call, other_id):
        return

    if other_id in _people.TOWNSFOLK:
        _befriend(call, other_id)
    elif not _waiting_application(call, other_id):
        # One application of each player waits for an answer; asking again adds nothing.
        _write_to(call, other_id, APPLICATION, state=PENDING)


def _waiting_application(call, other_id):
    return any(mail["type"] == APPLICATION and mail["obj_id"] == call.player_id
               and mail["info"].get("state") == PENDING
               for mail in _mail.folder(call, _mail.FRIENDS, other_id))


@request("ApplyFriendResponse")
def answer_application(call):
    # An application that the game still shows may have gone since: its writer deleted his account,
    # or the mail of newer writers pushed it out. It is answered all the same, and changes nothing;
    # a serial that no mail ever had is refused.
    if not (mail := _find(call, _mail.FRIENDS)):
        if not 0 < call.body.int("serial") <= call.world("mail").get("last_serial", 0):
            raise Refusal("there is no such mail")
        return
    if mail["type"] != APPLICATION or mail["info"]["state"] != PENDING:
        return
    # A writer whose account damage has left unreadable is answered as one who has gone: the
    # application changes nothing, and stays as it is.
    if _people.has_gone(call, mail["obj_id"]):
        return

    mail["info"]["state"] = call.body.int("agree", low=0, high=1)
    if mail["info"]["state"]:
        _befriend(call, mail["obj_id"])


@request("DeleteFriend")
def part(call):
    other_id = call.body.int("obj_id")
    if _is_friend(call, other_id):
        _friends(call, call.player_id).remove(other_id)
        # An account that damage has left unreadable is not written: only the player lets go.
        if not _people.has_gone(call, other_id):
            _friends(call, other_id).remove(call.player_id)


@request("LeaveFriendMessage")
def leave_message(call):
    _write_to(call, _require_friend(call, call.body.int("obj_id")), MESSAGE,
              dir=0, session=call.body.int("session"))


@request("ShowFriendGift")
def list_gifts(call):
    return {"gifts": [{**gift, **_with_present(call, gift["obj_id"]), "elapsed": call.now - gift["sent_at"]}
                      for gift in _fresh_gifts(call) if _people.is_known(call, gift["obj_id"])]}


@request("PresentFriendGift", ack=SENT)
def send_gift(call):
    friend_id = _require_friend(call, call.body.int("obj_id"))
    if not _give(call, friend_id, call.body.int("type", low=ZEUS_GIFT, high=ACTION_POINT_GIFT)):
        raise Refusal("no more gifts today", LIMIT_REACHED)
    return gift_counters(call)


@request("ReceiveFriendGift", ack=RECEIVED)
def receive_gift(call):
    # The gifts' list may show one that has gone since, past its day or with a friend who deleted
    # his account: it cannot be taken, which the game hears without leaving for the login. The
    # gift of one whose account damage has left unreadable, which the list no longer shows, is
    # answered so too.
    if not (gift := _find(call, _mail.FRIEND_GIFTS)) or _people.has_gone(call, gift["obj_id"]):
        raise Refusal("the gift is gone", LIMIT_REACHED)
    _require_friend(call, gift["obj_id"])

    _maps.set_action_points(call, call.body.int("player_actionpoint", low=0))
    if not _take(call, gift):
        raise Refusal("the gift cannot be taken", LIMIT_REACHED)
    return _totals(call)


@request("ReceiveFriendGiftAuto", ack=ALL_RECEIVED)
def receive_and_return_all(call):
    _maps.set_action_points(call, call.body.int("player_actionpoint", low=0))
    for gift in _fresh_gifts(call):
        if _is_friend(call, gift["obj_id"]) and not _people.has_gone(call, gift["obj_id"]):
            _take(call, gift)
            _give(call, gift["obj_id"], gift["info"]["type"])
    return _totals(call) | list_gifts(call)


@_people.on_account_deleted
def forget_friend(call, player_id):
    """Nobody keeps a deleted player as a friend, nor what he wrote or gave them. Only the accounts
    that name him are read, for the whole folder waits behind this."""
    for other in call.store.accounts_mentioning(player_id):
        # One that cannot be read names nobody to anyone.
        if call.store.is_unreadable(f"account/{other}"):
            continue
        account = call.store.account(other)
        if player_id in account.get("friends", []):
            account["friends"].remove(player_id)
        mail = account.get("mail", {})
        for name in (_mail.FRIENDS, _mail.FRIEND_GIFTS):
            if name in mail:
                mail[name] = [entry for entry in mail[name] if entry.get("obj_id") != player_id]


def _rules(call):
    return _tables.camp_table(call)["friend"]


def _friends(call, player_id):
    return _people.account(call, player_id).setdefault("friends", [])


def _is_friend(call, other_id):
    return other_id in _friends(call, call.player_id)


def _require_friend(call, other_id):
    """A friend whose account damage has left unreadable is answered as one who deleted his: no
    longer a friend, as the game then says, and nothing is written to him."""
    if not _is_friend(call, other_id) or _people.has_gone(call, other_id):
        raise Refusal("they are not friends", NOT_A_FRIEND)
    return other_id


def _befriend(call, other_id):
    if not _is_friend(call, other_id):
        _friends(call, call.player_id).append(other_id)
        _friends(call, other_id).append(call.player_id)


def _write_to(call, other_id, kind, **info):
    _mail.deliver(call, _mail.FRIENDS, other_id, type=kind, obj_id=call.player_id,
                  info={"msg": call.body.text("msg")[:MAX_MESSAGE_LENGTH], **info})
    notify(call, other_id, Notice.FRIEND)


def _find(call, folder):
    """The entry of the folder that the body's "serial" names, or None."""
    serial = call.body.int("serial")
    return next((entry for entry in _mail.folder(call, folder) if entry["serial"] == serial), None)


def _today(call):
    """The types of the gifts "sent" today, by friend, and how many were "received"."""
    day, stored = int(call.now // DAY), call.account.setdefault("gift_day", {})
    if stored.get("day") != day:
        stored |= {"day": day, "sent": {}, "received": 0}
    return stored


def _with_present(call, friend_id):
    sent = _today(call)["sent"].get(str(friend_id))
    return {**describe_friend(call, friend_id), "present": None if sent is None else {"type": sent}}


def _fresh_gifts(call):
    gifts = _mail.folder(call, _mail.FRIEND_GIFTS)
    gifts[:] = [gift for gift in gifts if call.now - gift["sent_at"] <= DAY]
    return gifts


def _give(call, friend_id, kind):
    sent = _today(call)["sent"]
    if str(friend_id) in sent or len(sent) >= _rules(call)["present_max_times"]:
        return False

    sent[str(friend_id)] = kind
    # A friend's folder keeps the gifts of a day, as his list shows them, whether he looks or not.
    gifts = _mail.folder(call, _mail.FRIEND_GIFTS, friend_id)
    gifts[:] = [gift for gift in gifts if call.now - gift["sent_at"] <= DAY]
    _mail.deliver(call, _mail.FRIEND_GIFTS, friend_id, obj_id=call.player_id, info={"type": kind, "accepted": 0})
    return True


def _take(call, gift):
    today, rules = _today(call), _rules(call)
    if gift["info"]["accepted"] or today["received"] >= rules["receive_max_times"]:
        return False

    gift["info"]["accepted"] = 1
    today["received"] += 1
    if gift["info"]["type"] == ZEUS_GIFT:
        _purse.gain(call, zeus=rules["gift_value"]["zeus"])
    else:
        _maps.set_action_points(call, min(_maps.action_points(call) + rules["gift_value"]["actionpoint"],
                                          _maps.max_action_points(call)))
    return True


def _totals(call):
    return {**gift_counters(call), "player_zeus": call.account["player_info"]["zeus"],
            "player_actionpoint": _maps.action_points(call)}
