"""Renaming the hero, gift codes, and deleting the account."""

from base import Refusal, request
from features import _people, _purse, _tally
from features._items import Bag
from features.player import read_name
from features.session import before_login

DELETED = 24
RENAMED, NAME_TAKEN = 84, 85
UNKNOWN_CODE, CODE_USED = 1, 2

NAME_TAG = 226
ZEUS_BY_GIFT_CODE = {"LANTERN": 100, "PUMPKIN": 50}


@request("ModifyName", ack=RENAMED)
def rename(call):
    name = read_name(call, NAME_TAKEN)
    Bag(call).spend(NAME_TAG, 1)
    call.account["hero"]["name"] = name


@request("CdkReward")
def redeem_gift_code(call):
    code = call.body.text("mykey").strip().upper()
    used = call.account.setdefault("gift_codes", [])
    if code not in ZEUS_BY_GIFT_CODE:
        raise Refusal("no such gift code", UNKNOWN_CODE)
    if code in used:
        raise Refusal("the gift code is used", CODE_USED)

    used.append(code)
    _tally.add(call.account, "gift_zeus", ZEUS_BY_GIFT_CODE[code])


@before_login
def hand_over_gifts(call):
    """A running client does not hear of a gift, and its next totals would overwrite it."""
    if "gift_zeus" in call.account:
        _purse.gain(call, zeus=call.account.pop("gift_zeus"))


@request("AccountDelete", ack=DELETED)
def delete_account(call):
    _people.delete_account(call)
