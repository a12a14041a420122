"""A player's mailbox: lists in the account's "mail", each oldest first."""

from features import _rewards
from features._notices import Notice, notify

ATTACKS, DEFENCES, NEW_DEFENCES = "pvp_attack", "pvp_defend", "new_defences"
NOTICES, GIFTS, FRIENDS, SOLDIERS, FRIEND_GIFTS = "common_notice", "common_gift", "friend", "soldiers", "gifts"
KEPT_REPORTS = 20
# Record ids of the server's own reports start above those that accounts are seeded with.
FIRST_RECORD = 1000


def folder(call, name, player_id=None):
    return call.store.account(player_id or call.player_id).setdefault("mail", {}).setdefault(name, [])


def deliver(call, name, player_id=None, /, **members):
    """Adds an entry, with a "serial" of its own and the time at which it was "sent_at"."""
    counter = call.world("mail")
    counter["last_serial"] = counter.get("last_serial", 0) + 1
    entry = {"serial": counter["last_serial"], "sent_at": call.now, **members}
    folder(call, name, player_id).append(entry)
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
    """The defender's client books the report's "money" and "medal" when it next polls."""
    entry = deliver(call, NEW_DEFENCES, defender_id, **report)
    notify(call, defender_id, Notice.NEW_REPORT)
    return entry
