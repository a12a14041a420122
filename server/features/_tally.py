"""The numbers that the server adds up: counts, sums and totals that it keeps or tells.

The client reads most of them as 32-bit ints, and one that has passed INT32_MAX it cannot hold, so
none goes past it. A tally stops there rather than fail the request that adds to it, as coins stop at
the purse's limit; where the game has a lower limit of its own, a request that asks for more is
refused before it adds anything.

    _tally.add(pvp, "round")
    reply["medal"] = _tally.total(each["medal"] for each in members)
"""

from base.fields import INT32_MAX


def add(record, key, amount=1):
    """Adds to `record[key]`, which is 0 while missing, and returns what it holds then."""
    record[key] = capped(record.get(key, 0), amount)
    return record[key]


def capped(value, amount=1):
    return min(value + amount, INT32_MAX)


def total(amounts):
    """A sum of counts that the client reads as one, such as the medals of a league's members."""
    return min(sum(amounts), INT32_MAX)
