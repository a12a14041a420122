"""A player's coins and zeus. The account keeps them in "player_info", as the login sends it."""

from base import Refusal
from features import _achievements, _daily, _tally
from features.session import before_login

CAMP_TABLE = "configs/camp.conf"
# The occasions of the mails that bring a claimed sum's coins, by which the client titles them.
PURCHASES_MAIL, SPENDING_MAIL = 9, 10


def camp_table(call):
    return call.package.table(CAMP_TABLE)["camp"]


def coin_limit(call):
    info = call.account["player_info"]
    raised = camp_table(call)["silver_max_ex"].get(str(info["money_max_lv"]), {})
    return info["money_max"] + raised.get("value", 0)


def balances(call):
    """The two members by which a reply tells the totals."""
    info = call.account["player_info"]
    return {"player_money": info["money"], "player_zeus": info["zeus"]}


def gain(call, *, coins=0, zeus=0):
    """Coins above the limit are lost, as on the client."""
    info = call.account["player_info"]
    if coins:
        _set_coins(call, min(info["money"] + coins, coin_limit(call)))
    _tally.add(info, "zeus", zeus)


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
        gain(call, zeus=due["zeus"])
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
    from features import _mail, _rewards

    limit = coin_limit(call)
    fitting = min(coins, max(limit - call.account["player_info"]["money"], 0))
    gain(call, coins=fitting)
    for first in range(fitting, coins, limit):
        gift = {"type": _rewards.Kind.CURRENCY, "money_type": _rewards.COINS, "num": min(coins - first, limit)}
        _mail.send_gift(call, [gift], occasion=mail, title=title, content=content)
    return fitting < coins


def pay(call, *, coins=0, zeus=0):
    """For a price that the server knows. Refuses the request of a player who is short."""
    info = call.account["player_info"]
    if coins > info["money"] or zeus > info["zeus"]:
        raise Refusal("the player cannot afford it")

    info["money"] -= coins
    _set_zeus(call, info["zeus"] - zeus)


def accept_totals(call, fields):
    """For a change that the client has made already: takes the "player_money" and "player_zeus"
    that a body carries. Those of operations are taken without asking."""
    info = call.account["player_info"]
    _set_coins(call, fields.int("player_money", info["money"], low=0))
    _set_zeus(call, fields.int("player_zeus", info["zeus"], low=0))


def _set_coins(call, coins):
    info = call.account["player_info"]
    _achievements.add(call, _achievements.Achievement.COINS_GAINED, coins - info["money"])
    _daily.count(call, _daily.Daily.EARN_COINS, coins - info["money"])
    info["money"] = coins


def _set_zeus(call, zeus):
    info = call.account["player_info"]
    _tally.add(call.account["consume_accum"], "sum", max(info["zeus"] - zeus, 0))
    info["zeus"] = zeus
