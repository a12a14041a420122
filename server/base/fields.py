"""Reading what a client sent, and refusing it."""

import enum
import json
import math
import sys

INT32_MIN, INT32_MAX = -2**31, 2**31 - 1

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
    def parse(cls, text):
        """Standard JSON only: NaN, Infinity and a number too large for a double are refused, since
        what the server keeps goes back to clients whose readers refuse them."""
        try:
            return cls.of(json.loads(text, parse_constant=_not_finite, parse_float=_finite,
                                     parse_int=_within_a_double))
        except (ValueError, RecursionError):
            raise Refusal("the body is not JSON") from None
        except _NotFinite:
            raise Refusal("the body holds a number that is not finite") from None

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
