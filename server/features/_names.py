"""The rule of the names that players give: a hero's, as he is created or renamed, and a league's.
The game's name boards hold names to the same rule, so that what they let through is taken here,
and what they refuse is refused."""

import unicodedata

BLANK = "the name is blank"
CONTROL = "the name holds a control character"


def refusal(name):
    """Why the name cannot be given, or None. The white space around it, as `str.strip` takes it,
    does not count. A control character (of ASCII or Latin-1, all that Unicode has) shows to
    everybody who reads the name, in the rankings and searches, as nothing or as a box."""
    name = name.strip()
    if not name:
        return BLANK
    if any(unicodedata.category(each) == "Cc" for each in name):
        return CONTROL
    return None


def as_kept(name):
    """A league's name as it is kept and shown: as typed, the white space around it too, but for
    the control characters among that white space (a tab, U+001F, U+0085), which the rule passes
    over there and which would show to everybody all the same."""
    core = name.strip()
    if not core:
        return name
    lead, trail = name[:len(name) - len(name.lstrip())], name[len(name.rstrip()):]
    return _without_controls(lead) + core + _without_controls(trail)


def _without_controls(text):
    return "".join(each for each in text if unicodedata.category(each) != "Cc")
