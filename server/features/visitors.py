"""The other players whose heroes stroll through the camp."""

from base import login_members
from features import _people

SIGNATURES = {
    _people.MIRA: "An arrow in time saves nine.",
    _people.TOBIN: "Has anybody seen my axe?",
    _people.OSRIC: "A fine camp. Mine has a bigger gate.",
    _people.ISOLDE: "I only came for the pumpkin.",
}
VISITORS = (*SIGNATURES, _people.WREN)


@login_members
def visitors(call):
    return {"visitor": [{**_people.describe(call, visitor), "player_id": visitor,
                         "signature": SIGNATURES.get(visitor, "")} for visitor in VISITORS]}
