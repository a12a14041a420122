"""The account sheet, the hero, the army, and the document that the client keeps here."""

import itertools

from base import Refusal, after_operation, login_members, request, seed
from features import _army, _chat, _hero, _names, _people, _purse

MAX_NAME_LENGTH = 12
# Whether the country is shown, and the device's country code: "1_de".
MAX_COUNTRY_LENGTH = 16
# The kinds of account that the game binds: the device's, the game centre's, and those of its logins.
SOCIAL_TYPES = (0, 1, 2, 5, 13)
MAX_SOCIAL_ID_LENGTH = 128
NAME_TAKEN = 12
ACCOUNT_BOUND = 25
ZEUS_FOR_AN_AD = 5
ZEUS_FOR_A_LIKE = 30

# The other features' seeds can count on the hero and the purse.
FIRST = -100


@seed("new", order=FIRST)
def newcomer(call):
    call.account.update({
        "player_info": {"country": "", "signature": "", "money": 1000, "zeus": 50, "medal": 0,
                        "money_max_lv": 0, "popu_max_lv": 0,
                        "adsbox": {"used_adsbox_ids": [], "created_at": call.now}},
        "hero": {"hero_id": _hero.NO_HERO, "name": "", "exp": 0, "formation": []},
        "salary_taken_at": call.now,
        "consume_accum": {"sum": 0, "accepted": []},
        "binding_list": [],
        "liked": False,
        "save": {},
        **{pool: {} for pool in _army.POOLS},
    })
    _hero.set_level(call, 1)
    _army.add(call, 20, 3)
    _army.add(call, 30, 2)


@seed("veteran", order=FIRST)
def veteran(call):
    _hero.set_level(call, 15)
    call.account["hero"] |= {"hero_id": 1, "name": _free_veteran_name(call), "exp": 600}
    call.account["player_info"] |= {"money": 48000, "zeus": 1200, "medal": 320}
    call.account["salary_taken_at"] = call.now - 2 * 3600

    for class_id, count in {10: 6, 20: 5, 30: 6, 40: 3, 50: 2, 60: 2}.items():
        _army.add(call, class_id, count)
    call.account["hero"]["formation"] = [
        [_hero.hero_class(call), 0, 6, 2],
        *([20, 0, 0, row] for row in range(1, 5)),
        *([10, 0, 1, row] for row in range(2, 4)),
        *([30, 0, 3, row] for row in range(1, 5)),
    ]

    # The camp has revealed all that the maps won so far have earned.
    call.account["save"] |= {"PumpkinState": 5, "SmithState": 2, "LeagueState": 1}


VETERAN = "Aldric"


def _free_veteran_name(call):
    """The first veteran of the folder's accounts is Aldric, the next Aldric2, and so on: as any
    hero's name, a veteran's is his alone, in any case of letters."""
    numbered = (f"{VETERAN}{number}" for number in itertools.count(2))
    return next(name for name in itertools.chain([VETERAN], numbered) if not _hero.is_name_taken(call, name))


@login_members
def account(call):
    stored = call.account
    _army.read_within_bounds(call)
    return {
        "player_info": {**stored["player_info"], "player_id": call.player_id,
                        "salary_last_time": call.now - stored["salary_taken_at"]},
        "save": {"data": stored["save"] or []},
        "social_like": {"reward": {"facebook": ZEUS_FOR_A_LIKE}, "rewarded": {"facebook": stored["liked"]}},
        "timezone": 0,
        # His own game fields every row of his formation too, in his camp's defence and his mines.
        "hero": {**stored["hero"], "formation": _people.one_a_cell(stored["hero"].get("formation", []))},
        **{member: stored[member] for member in ("consume_accum", "binding_list", *_army.POOLS)},
    }


@after_operation
def take_totals(call, op):
    _purse.accept_totals(call, op)


def read_name(call, code_if_taken):
    """The request's "name", if a hero may bear it."""
    name = call.body.text("name")
    if why := _names.refusal(name):
        raise Refusal(why)
    name = name.strip()
    if len(name) > MAX_NAME_LENGTH:
        raise Refusal("the name is too long")
    if _hero.is_name_taken(call, name):
        raise Refusal("the name is taken", code_if_taken)
    return name


@request("CreateHero")
def create_hero(call):
    hero_id = call.body.int("create_hero_id", low=0, high=len(_hero.HERO_CLASSES) - 1)
    if call.account["hero"]["hero_id"] != _hero.NO_HERO:
        raise Refusal("the player has a hero")

    _hero.create(call, hero_id, read_name(call, NAME_TAKEN))
    return call.login_reply()


@request("SaveData")
def save_data(call):
    save = dict(call.body.object("data"))
    if not _readable(save):
        raise Refusal("the document holds a number that the client cannot hold")
    call.account["save"] = save


def _readable(document):
    """The client's document returns in every login reply: a whole number beyond 64 bits would
    come back to it as nothing."""
    waiting = [document]
    while waiting:
        value = waiting.pop()
        if isinstance(value, dict):
            waiting.extend(value.values())
        elif isinstance(value, list):
            waiting.extend(value)
        elif type(value) is int and not -2**63 <= value < 2**64:
            return False
    return True


@request("UpdateCountry")
def update_country(call):
    country = call.body.text("country")
    if len(country) > MAX_COUNTRY_LENGTH:
        raise Refusal("that is no country")
    call.account["player_info"]["country"] = country
    _chat.show_country(call, call.player_id, country)


@request("RefreshAdsbox")
def refresh_ads_boxes(call):
    call.account["player_info"]["adsbox"] = {"used_adsbox_ids": [],
                                             "created_at": call.body.int("refresh_time", low=0)}


@request("AccountBind", ack=ACCOUNT_BOUND)
def bind_account(call):
    bound = {each["type"]: each["id"] for each in call.account["binding_list"]}
    for each in call.body.objects("social_id"):
        kind, name = each.int("type"), each.text("id")
        if kind not in SOCIAL_TYPES or len(name) > MAX_SOCIAL_ID_LENGTH:
            raise Refusal("that is no account to bind")
        bound[kind] = name
    call.account["binding_list"] = [{"type": kind, "id": name} for kind, name in bound.items()]


@request("ExchangeZeus")
def reward_an_ad(call):
    _purse.gain(call, zeus=ZEUS_FOR_AN_AD * max(call.body.int("ad_grade", low=0, high=10), 1))
    return _purse.balances(call)


@request("AddFacebookLike")
def reward_a_like(call):
    if not call.account["liked"]:
        call.account["liked"] = True
        _purse.gain(call, zeus=ZEUS_FOR_A_LIKE)
