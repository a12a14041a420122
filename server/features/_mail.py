"""A player's mailbox: lists in the account's "mail", each oldest first."""

from features import _achievements, _rewards, _tally
from features._achievements import Achievement
from features._notices import Notice, notify

ATTACKS, DEFENCES, NEW_DEFENCES = "pvp_attack", "pvp_defend", "new_defences"
NOTICES, GIFTS, FRIENDS, SOLDIERS, FRIEND_GIFTS = "common_notice", "common_gift", "friend", "soldiers", "gifts"
KEPT_REPORTS = 20
# Whatever other players write into a mailbox is kept to a number, the oldest going first, so that
# nobody can grow another's account: the raids on his camp, as his attacks, and his friends' mail,
# of which one writer has only a few, so that he cannot crowd out the others'.
KEPT_FRIEND_MAILS, KEPT_FROM_ONE = 50, 10
KEPT = {NEW_DEFENCES: KEPT_REPORTS, FRIENDS: KEPT_FRIEND_MAILS}
# Record ids of the server's own reports start above those that accounts are seeded with.
FIRST_RECORD = 1000


def folder(call, name, player_id=None):
    return call.store.account(player_id or call.player_id).setdefault("mail", {}).setdefault(name, [])


def deliver(call, name, player_id=None, /, **members):
    """Adds an entry, with a "serial" of its own and the time at which it was "sent_at"."""
    counter = call.world("mail")
    counter["last_serial"] = counter.get("last_serial", 0) + 1
    entry = {"serial": counter["last_serial"], "sent_at": call.now, **members}
    entries = folder(call, name, player_id)
    entries.append(entry)
    if name == FRIENDS:
        writer = [each["serial"] for each in entries if each.get("obj_id") == entry["obj_id"]]
        entries[:] = [each for each in entries if each["serial"] not in writer[:-KEPT_FROM_ONE]]
    if name in KEPT:
        entries[:] = entries[-KEPT[name]:]
    return entry


def send_gift(call, rewards, *, occasion=0, index=0, title="", content=""):
    """To the caller. The client words it by its `occasion`; 0 takes `title` and `content`."""
    gift = deliver(call, GIFTS, title=title, content=content,
                   bonus={"content": rewards, "extra": {"type": occasion, "index": index}})
    _rewards.offer(call, f"mail/{gift['serial']}", rewards)
    notify(call, call.player_id, Notice.GIFT)


def next_record_id(call):
    """For the battle of a report, by which it is replayed and shared."""
    counter = call.world("mail")
    counter["last_record"] = max(counter.get("last_record", 0), FIRST_RECORD) + 1
    return counter["last_record"]


def report_attack(call, report):
    """To the caller, of whose attacks the last few are kept."""
    entry = deliver(call, ATTACKS, **report)
    attacks = folder(call, ATTACKS)
    attacks[:] = attacks[-KEPT_REPORTS:]
    return entry


def report_defence(call, defender_id, report):
    """The defender's client books the report's "money" and "medal" when it next polls. A report
    that this one pushes out of a full folder is settled here, as the game settles one that it
    polled: the game may have counted it already, and its settling will find nothing by then."""
    waiting = folder(call, NEW_DEFENCES, defender_id)
    pushed_out = waiting[:max(len(waiting) + 1 - KEPT_REPORTS, 0)]
    entry = deliver(call, NEW_DEFENCES, defender_id, **report)
    for gone in pushed_out:
        settle_defence(call.store.account(defender_id), gone)
    notify(call, defender_id, Notice.NEW_REPORT)
    return entry


def settle_defence(account, report):
    """Books what a defence report tells into the defender's account, as his game books it."""
    # The game counts a defence that held, whose report gives the raider no star, as it polls it.
    if report.get("star", 0) == 0:
        record = _achievements.of_account(account, Achievement.DEFENCES)
        record["var"] = _tally.capped(record["var"])
    # The medals are the server's, which rank the player among all the others: the report's are
    # booked as the client books them, down to none, whatever total the game's operation says.
    info = account["player_info"]
    info["medal"] = max(_tally.capped(info["medal"], report.get("medal", 0)), 0)
