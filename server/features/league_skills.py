"""What members give their league, and the skills that the league buys with it."""

from base import Refusal, login_members, request
from features import _hero, _items, _leagues, _purse, _tables, _tally
from features._items import LEAGUE_COIN
from features._reports import HELD

DONATED = 82
DONATION_CAP_SKILL = 5
DAY = 86400


@login_members
def skills_at_login(call):
    league = _leagues.of(call)
    marks = day_marks(call, league)
    if not league:
        return {"league": marks}
    return {"league": {"skill": league["skill"], "skill_upgrading": _leagues.upgrades(call, league), **marks}}


def day_marks(call, league):
    """The player's day in leagues, which he keeps in and out of them: a login outside one and the
    reply that makes him a member tell it, so that his game offers what the day still takes."""
    return {"contribute_silver": _donated_today(call, league), "can_boost_skill": int(_can_boost(call, league))}


@request("ContributeLeague", ack=DONATED)
def donate(call):
    league, settings = _leagues.own(call), _leagues.config(call)
    in_zeus, cost = call.body.bool("use_zeus"), call.body.int("cost", low=1)
    step = settings["zeus_base"] if in_zeus else settings["silver_base"]
    if cost % step:
        raise Refusal("a donation is made of whole steps")
    # Less than a step left below the cap still takes one step.
    left = _donation_cap(call, league) - _donated_today(call, league)
    if not in_zeus and (left <= 0 or cost > max(left, step)):
        raise Refusal("the league takes no more coins from the player today")

    gain = _contribution(cost, settings["zeus2contribution" if in_zeus else "silver2contribution"])
    if call.body.int("add_contribution") != gain:
        raise Refusal("the contribution differs")
    _pay(call, in_zeus, cost)
    if not in_zeus:
        call.account["league_donated"] = {"day": _today(call), "coins": _donated_today(call, league) + cost}
    _credit(call, league, gain)


@request("UpgradeLeagueSkill")
def upgrade(call):
    league = _leagues.own(call)
    if _leagues.title(league, call.player_id) != _leagues.LEADER:
        raise Refusal("only the leader upgrades skills")
    kind = call.body.int("skill_id", low=0, high=_leagues.SKILL_COUNT - 1)
    level = call.body.int("level")
    row = _leagues.skill_row(call, kind, level)
    _end_upgrades_held_back(call, league)
    if _leagues.upgrades(call, league) or level != league["skill"][kind] + 1 or not row:
        raise Refusal("the skill cannot be upgraded now")
    if call.body.int("cost_contribution") != row["c"] or league["contribution"] < row["c"]:
        raise Refusal("the league cannot afford it")

    league["contribution"] -= row["c"]
    league["upgrading"] = [{"type": kind, "level": level - 1, "total_cd": row["cd"], "ends_at": call.now + row["cd"]}]


def _end_upgrades_held_back(call, league):
    """An upgrade that ends within the leader's head start (see `_leagues`) is over for the next."""
    for running in league.get("upgrading", []):
        if running["ends_at"] - HELD <= call.now:
            running["ends_at"] = min(running["ends_at"], call.now)


@request("BoostLeagueSkill")
def boost(call):
    league, settings = _leagues.own(call), _leagues.config(call)
    if not _can_boost(call, league):
        raise Refusal("the player has sped the league up today")

    in_zeus = call.body.bool("use_zeus")
    rule = settings["speed_up"]["use_zeus" if in_zeus else "use_silver"]
    price = rule["base"] + _hero.level(call) * rule["level_step"]
    if call.body.int("cost") != price:
        raise Refusal("the price differs")

    _pay(call, in_zeus, price)
    call.account["league_boosted_day"] = _today(call)
    if league.get("upgrading"):
        league["upgrading"][0]["ends_at"] -= int(price / rule["per_second"])
        _leagues.finish_upgrades(call, league)
    _credit(call, league, _contribution(price, settings["zeus2contribution" if in_zeus else "silver2contribution"]))


def _pay(call, in_zeus, cost):
    """Coins that the player lacks the client has bought with zeus, at the camp's rate, the change
    left in the purse; its totals must show the price paid."""
    info = call.account["player_info"]
    money, zeus = call.body.int("player_money", low=0), call.body.int("player_zeus", low=0)
    if zeus > info["zeus"] or in_zeus and money > info["money"]:
        raise Refusal("a donation makes nobody richer")
    rate = _tables.camp_table(call).get("zeus_2_money_basic", 100)
    paid = info["zeus"] - zeus if in_zeus else info["money"] - money + (info["zeus"] - zeus) * rate
    if paid < cost:
        raise Refusal("the totals do not pay the price")
    _purse.accept_totals(call, call.body)


def _credit(call, league, gain):
    """The league's wealth grows, and the member's own contribution with it."""
    _tally.add(league, "contribution", gain)
    bag = _items.Bag(call)
    for item_op in call.body.objects("item_ops"):
        if item_op.int("item_type", LEAGUE_COIN) == LEAGUE_COIN:
            bag.accept(_items.stack(LEAGUE_COIN, gain), item_op)
            return
    raise Refusal("the contribution has no place in the bag")


def _contribution(cost, rate):
    return int(cost * (rate + 0.000001))


def _today(call):
    return call.now // DAY


def _donated_today(call, league):
    """A player's day of donations, as of speed-ups, is his own, kept in his account: leaving his
    league and joining again, or joining another, starts no new one. A member's record may keep
    his day from before."""
    kept = (call.account.get("league_donated", {}), _member_record(call, league).get("donated", {}))
    return max((each.get("coins", 0) for each in kept if each.get("day") == _today(call)), default=0)


def _member_record(call, league):
    return league["members"].get(str(call.player_id), {}) if league else {}


def _donation_cap(call, league):
    return _leagues.config(call)["contribution_limit_base"] + _leagues.league_skill_value(
        call, league, DONATION_CAP_SKILL, as_counted=True)


def _can_boost(call, league):
    days = (call.account.get("league_boosted_day"), _member_record(call, league).get("boosted_day"))
    return _today(call) not in days
