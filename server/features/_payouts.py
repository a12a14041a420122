"""Coins that must arrive whole, as those of rewards claimed or bought: the purse takes what it can
hold, and the rest comes by gift mail."""

from features import _mail, _purse, _rewards, _tally
from features.session import before_login

# The occasions of the mails that bring a claimed sum's coins, by which the client titles them.
PURCHASES_MAIL, SPENDING_MAIL = 9, 10


def gain_at_next_login(call, *, coins=0, zeus=0, mail=0):
    """For a reward that the client neither adds itself nor hears of in a reply. Until it logs in
    again, the totals that it reports know nothing of the reward and would take it back, so the
    reward waits for that login, whose reply tells the client. Coins that the purse cannot hold by
    then come by mail, as `gain_or_mail` sends them."""
    due = call.account.setdefault("due_at_login", {"coins": 0, "zeus": 0, "mails": {}})
    mails = due.setdefault("mails", _held_before_mails(call, due))
    _tally.add(mails, str(mail), coins)
    _tally.add(due, "coins", coins)
    _tally.add(due, "zeus", zeus)


@before_login
def pay_what_is_due(call):
    if due := call.account.pop("due_at_login", None):
        _purse.gain(call, zeus=due["zeus"])
        for mail, coins in due.get("mails", _held_before_mails(call, due)).items():
            gain_or_mail(call, coins=coins, mail=int(mail))


def _held_before_mails(call, due):
    """Coins held before they were told apart by their mail were all claimed sums': they come by the
    mail of the sums that the account has claimed, of its purchases if it has claimed both kinds."""
    account = call.account
    bought = account["purchase_accum"]["accepted"] or account["purchase_accum_day"]["accum_list"]
    spent_only = account["consume_accum"]["accepted"] and not bought
    return {str(SPENDING_MAIL if spent_only else PURCHASES_MAIL): due["coins"]}


def gain_or_mail(call, *, coins, mail, title="", content=""):
    """For coins that were claimed or bought, which must arrive whole: the purse takes what it holds,
    and the rest comes by gift mails of the occasion `mail`, none bigger than the limit, so that each
    can be collected once there is room. A mail of no occasion says `title` and `content`. Returns
    whether any came by mail."""
    limit = _purse.coin_limit(call)
    fitting = min(coins, max(limit - call.account["player_info"]["money"], 0))
    _purse.gain(call, coins=fitting)
    for first in range(fitting, coins, limit):
        gift = {"type": _rewards.Kind.CURRENCY, "money_type": _rewards.COINS, "num": min(coins - first, limit)}
        _mail.send_gift(call, [gift], occasion=mail, title=title, content=content)
    return fitting < coins
