"""Reading what a client sent, and refusing it."""

import enum
import json
import math
import re
import sys

INT32_MIN, INT32_MAX = -2**31, 2**31 - 1
# How deep a body's arrays and objects may nest. The client's own go a few levels deep. One nested
# some hundreds deep parses, but a document that keeps it, such as the client's own, then fails
# every reply that carries it deeper still: its player could never log in again.
MAX_DEPTH = 64

_REQUIRED = object()


class Code(enum.IntEnum):
    """The server's own failures. On any negative code the client logs in again."""
    BAD_REQUEST = -1
    UNKNOWN_REQUEST = -2
    BAD_TOKEN = -3
    SERVER_ERROR = -4


class Refusal(Exception):
    """Ends a request with `code` and undoes all that it changed. The code may be one that the
    client expects, such as "name taken"."""

    def __init__(self, reason, code=Code.BAD_REQUEST):
        super().__init__(reason)
        self.code = code


class Fields(dict):
    """A JSON object from a client. The typed reads refuse a member that is missing or unfit."""

    @classmethod
    def parse(cls, data):
        """The bytes of a body. Standard JSON in UTF-8 only: NaN, Infinity, a number too large for a
        double and text that is not whole Unicode are refused, since what the server keeps goes
        back to clients whose readers refuse them, and with them the whole reply that holds one."""
        try:
            # Strictly: the json module's own decoding lets a surrogate's bytes through, and takes
            # UTF-16 and UTF-32 too, which the client never sends.
            text = data.decode()
        except UnicodeDecodeError:
            raise Refusal("the body is not UTF-8 text") from None
        try:
            value = json.loads(text, parse_constant=_not_finite, parse_float=_finite,
                               parse_int=_within_a_double)
            # Only an escape can have made a lone surrogate, in a value or in a key, and most
            # bodies have no escape of a surrogate at all.
            whole = not SURROGATE_ESCAPE.search(text) or is_whole_unicode(value)
        except (ValueError, RecursionError):
            raise Refusal("the body is not JSON") from None
        except _NotFinite:
            raise Refusal("the body holds a number that is not finite") from None
        if not whole:
            raise Refusal("the body holds text that is not whole Unicode")
        fields = cls.of(value)
        # Only a body with that many brackets, in its text or not, can nest so deep.
        if text.count("[") + text.count("{") > MAX_DEPTH and not _nests_within(value, MAX_DEPTH):
            raise Refusal("the body is nested too deeply")
        return fields

    @classmethod
    def of(cls, value):
        if not isinstance(value, dict):
            raise Refusal("an object was expected")
        return cls(value)

    def int(self, key, default=_REQUIRED, *, low=INT32_MIN, high=INT32_MAX):
        value = self._typed(key, default, int)
        if self.get(key) is not None and not low <= value <= high:
            raise Refusal(f'"{key}" is out of range')
        return value

    def number(self, key, default=_REQUIRED, *, low=-math.inf, high=math.inf):
        value = self._typed(key, default, int, float)
        if self.get(key) is not None and not low <= value <= high:
            raise Refusal(f'"{key}" is out of range')
        return value

    def bool(self, key, default=_REQUIRED):
        return self._typed(key, default, bool)

    def text(self, key, default=_REQUIRED):
        return self._typed(key, default, str)

    def list(self, key, default=_REQUIRED):
        return self._typed(key, default, list)

    def object(self, key, default=_REQUIRED):
        return Fields.of(self._typed(key, default, dict))

    def objects(self, key, default=_REQUIRED):
        return [Fields.of(each) for each in self.list(key, default)]

    def _typed(self, key, default, *types):
        value = self.get(key)
        if value is None and default is not _REQUIRED:
            return default
        if type(value) not in types:
            raise Refusal(f'"{key}" is missing or of the wrong type')
        return value


def is_whole_unicode(value):
    """Whether every text of a JSON value, its keys too, is whole Unicode. A lone half of a
    surrogate pair, which only an escape can bring, makes the client's readers refuse the whole
    document that holds it."""
    text = json.dumps(value, ensure_ascii=False)
    return text.isascii() or SURROGATE.search(text) is None


# In text as Python holds it, where a whole pair is one character.
SURROGATE = re.compile("[\ud800-\udfff]")
# In JSON text, which escapes them, where whole pairs' halves match too.
SURROGATE_ESCAPE = re.compile(r"\\u[dD][89a-fA-F]")


def _nests_within(value, most):
    """Level by level, which is quicker than object by object for a body of many small ones."""
    level = [value]
    for _ in range(most):
        level = [each for outer in level
                 for each in (outer.values() if type(outer) is dict else outer)
                 if type(each) in (dict, list)]
        if not level:
            return True
    return False


class _NotFinite(Exception):
    pass


def _not_finite(_):
    raise _NotFinite


def _finite(text):
    value = float(text)
    if not math.isfinite(value):
        raise _NotFinite
    return value


def _within_a_double(text):
    """A whole number that a client's reader would take for infinity is refused as 1e999 is."""
    value = int(text)
    if abs(value) > sys.float_info.max:
        raise _NotFinite
    return value
