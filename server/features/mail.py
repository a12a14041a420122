"""The mailbox: battle reports, notices and gifts."""

from base import Refusal, login_members, operation, request, seed
from features import _mail, _people, _rewards, pvp
from features._notices import Notice, notify
from features.friends import MESSAGE, describe_friend

NEW_MAIL_LISTED, SYSTEM_MAILS_LISTED = 18, 69


@seed("veteran", order=1)
def welcome_back(call):
    _mail.send_gift(call, [{"type": _rewards.Kind.CURRENCY, "money_type": _rewards.ZEUS, "num": 20}],
                    title="Welcome Back", content="The camp has missed you. Here is something for the road.")


@login_members
def reports(call):
    return {"mails": {name: _reports(call, name) for name in (_mail.ATTACKS, _mail.DEFENCES)}}


@request("GetNewMail", ack=NEW_MAIL_LISTED)
def poll(call):
    return {"mails": _reports(call, _mail.NEW_DEFENCES), "donate_mails": _mail.folder(call, _mail.SOLDIERS)}


@operation("HandleMailOps", 0)
def settle_defence(call, op):
    waiting, record_id = _mail.folder(call, _mail.NEW_DEFENCES), op.int("record_id")
    report = next((each for each in waiting if each["record_id"] == record_id), None)
    if not report:
        # The game settles each report that its poll brought, and a raid in between may have pushed
        # the oldest of a full folder out: that raid settled it, where a refusal would send the
        # game to the login. A record never given is refused.
        if not 0 < record_id <= call.world("mail").get("last_record", 0):
            raise Refusal("there is no such report")
        return

    waiting.remove(report)
    settled = _mail.folder(call, _mail.DEFENCES)
    settled[:] = [*settled, {**report, "state": 1}][-_mail.KEPT_REPORTS:]
    _mail.settle_defence(call.account, report)


@request("LoadSystemMails", ack=SYSTEM_MAILS_LISTED)
def list_mails(call):
    # A gift is gone once the bag has taken what it offered.
    gifts = _mail.folder(call, _mail.GIFTS)
    gifts[:] = [gift for gift in gifts if f"mail/{gift['serial']}" in call.account["reward_offers"]]

    return {"activity": [], _mail.GIFTS: _mails(call, _mail.GIFTS), _mail.NOTICES: _mails(call, _mail.NOTICES),
            _mail.FRIENDS: [mail | describe_friend(call, mail["obj_id"]) for mail in _mails(call, _mail.FRIENDS)
                            if _people.is_known(call, mail["obj_id"])]}


def _reports(call, name):
    return [{**report, "past_time": call.now - report["sent_at"]} for report in _mail.folder(call, name)]


def _mails(call, name):
    return [{**mail, "elapsed": call.now - mail["sent_at"], "dt": call.time_text(mail["sent_at"])}
            for mail in _mail.folder(call, name)]


REVENGE_GRANTED = 19
MAX_LEFT_MESSAGE = 100


@request("PVPRevenge", ack=REVENGE_GRANTED)
def revenge(call):
    """A lost defence may be avenged once: the raider's camp is the next raid. It counts as avenged
    once that raid is fought, as the game marks it when the battle starts: one that leaves the
    preparation before may ask again from the same report."""
    enemy_id = call.body.int("enemy_id")
    if not (report := pvp.waiting_revenge(call, enemy_id)):
        if not _is_somebody(call, enemy_id):
            raise Refusal("no lost defence against that player waits for revenge")
        # The game keeps every defence report that it was shown, the folder only the latest few:
        # a revenge asked from one that has gone from it, or that cannot be had, is told as failed,
        # where a refusal would send the game to the login.
        return {}

    if not _people.is_known(call, enemy_id):
        # A raider who has deleted his account since has no camp left: without an "enemy" the
        # client tells the player that the revenge failed.
        report["revenge"] = pvp.AVENGED
        return {}
    return pvp.start_revenge(call, enemy_id)


@request("LeaveMsg")
def leave_message(call):
    """A word for the player of a report; it arrives as a friend's message, friends or not. Only
    the player's own reports name those whom he may write to."""
    other_id = call.body.int("obj_id")
    reports = (report for name in (_mail.ATTACKS, _mail.DEFENCES, _mail.NEW_DEFENCES)
               for report in _mail.folder(call, name))
    gone = _people.has_gone(call, other_id)
    if other_id == call.player_id or not (gone or other_id in _people.everybody(call)):
        raise Refusal("there is nobody to write to")
    message = call.body.text("message").strip()
    # The game sends a word of spaces as it was typed: it says nothing, and reaches nobody, where a
    # refusal would send the writer's game to the login.
    if not message:
        return
    # A report outlives its raider's account, and the game keeps every defence report that it was
    # shown, where the folder keeps the latest few: a word from one that no report of the folder
    # backs any longer reaches nobody, and the writer's game goes on, where a refusal would send it
    # to the login.
    if gone or not any(report.get("enemy_id") == other_id for report in reports):
        return

    _mail.deliver(call, _mail.FRIENDS, other_id, type=MESSAGE, obj_id=call.player_id,
                  info={"msg": message[:MAX_LEFT_MESSAGE], "dir": 0, "session": 0})
    notify(call, other_id, Notice.FRIEND)


def _is_somebody(call, player_id):
    """Whether the id is, or was, a player's whom a report could name."""
    return _people.is_known(call, player_id) or _people.has_gone(call, player_id)
