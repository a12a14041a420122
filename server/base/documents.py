"""The documents that the store keeps: standard JSON going in, and one rule of what reads back."""

import json
import logging
import re
import sys

from base.fields import SURROGATE, SURROGATE_ESCAPE, is_whole_unicode

log = logging.getLogger(__name__)

FIRST_PLAYER_ID = 10001
ACCOUNT = re.compile(r"account/(\d+)")

# The members of an account that other players' requests read and write, by the type that they
# must have: their own player's requests are not the only ones that fail on one of another type.
SHARED_MEMBERS = {"hero": dict, "player_info": dict, "friends": list, "mail": dict, "notices": dict}
# What every player's account has from its first request on. Only a retired one is empty; the
# townsfolk's keep what the features keep for them, and nothing more.
EVERY_PLAYER_HAS = ("hero", "player_info")


class Unreadable(ValueError):
    """A stored document that damage, or a version that wrote it otherwise, has left unreadable."""


def standard_json(content):
    """Refuses NaN, the infinities and text that is not whole Unicode, which would make every later
    reply that carries them unreadable to the client: the block that stored one fails and is rolled
    back instead. Escaped as ASCII, as it is kept, a lone surrogate would pass unseen."""
    text = json.dumps(content, allow_nan=False)
    if SURROGATE_ESCAPE.search(text) and not is_whole_unicode(content):
        raise ValueError("text that is not whole Unicode")
    return text


def read(name, stored):
    """The text and the document of what is stored under the name, as bytes, or raises
    `Unreadable`: bytes that are not UTF-8, text that is not JSON, or an account that is not one.
    Wherever an account is read, for its player or for another, this is what tells."""
    try:
        text = stored.decode()
    except UnicodeDecodeError as error:
        raise Unreadable(f"it is not UTF-8: {error}") from None
    try:
        document = repaired(name, text)
    except (ValueError, RecursionError) as error:
        raise Unreadable(f"it is not JSON: {error}") from None
    if player := ACCOUNT.fullmatch(name):
        _check_account(int(player[1]), document)
    return text, document


def repaired(name, text):
    """A number that is not finite, or too large for a double, can only have been stored before
    the store refused them. It reads as 0, so that the document is standard JSON again and the
    replies that carry it are readable: otherwise its player could never log in."""
    def repaired_number(number):
        log.warning("%s held the number %.20s, which now reads 0", name, number)
        return 0

    def whole(number):
        value = int(number)
        return value if abs(value) <= sys.float_info.max else repaired_number(number)

    document = json.loads(text, parse_constant=repaired_number, parse_int=whole)
    return _whole_text(name, document) if SURROGATE_ESCAPE.search(text) else document


def _whole_text(name, document):
    """A lone surrogate, in a value or in a key, can only have been stored before the store refused
    them. It reads as U+FFFD, as the client shows any text that it cannot decode."""
    text, count = SURROGATE.subn("\ufffd", json.dumps(document, ensure_ascii=False))
    if not count:
        return document
    log.warning("%s held %d lone surrogates, which now read U+FFFD", name, count)
    return json.loads(text)


def whole_account_in_sql(column):
    """SQL that tells, of a column that holds a player's account with a hero to show, whether `read`
    takes it, in the microseconds that SQLite takes to weigh it: UTF-8, JSON and the members of
    their types. What it cannot tell alone, such as a number that reads repaired, is false here and
    left to `read`. It needs `is_utf8` among the connection's functions."""
    types = {dict: "object", list: "array"}
    shape = [f"json_type({column}) = 'object'"]
    shape += [f"coalesce(json_type({column}, '$.{key}'), '{types[kind]}') = '{types[kind]}'"
              for key, kind in SHARED_MEMBERS.items()]
    shape += [f"json_type({column}, '$.{key}') IS NOT NULL" for key in EVERY_PLAYER_HAS]
    return (f"CASE WHEN json_valid({column}) AND is_utf8(CAST({column} AS BLOB))"
            f" THEN {' AND '.join(shape)} ELSE 0 END")


def is_utf8(stored):
    try:
        stored.decode()
    except (AttributeError, UnicodeDecodeError):
        return False
    return True


def _check_account(player_id, document):
    if not isinstance(document, dict):
        raise Unreadable(f"it holds {type(document).__name__}, not an account")
    for key, kind in SHARED_MEMBERS.items():
        if key in document and not isinstance(document[key], kind):
            raise Unreadable(f'its "{key}" is {type(document[key]).__name__}, not {kind.__name__}')
    if player_id >= FIRST_PLAYER_ID and document:
        if missing := [key for key in EVERY_PLAYER_HAS if key not in document]:
            raise Unreadable(f'it has no "{missing[0]}"')
