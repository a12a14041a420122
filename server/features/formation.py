"""The formations that defend the camp and the mines, and the graves that a defence leaves."""

from base import Refusal, login_members, request, seed
from base.fields import INT32_MAX, INT32_MIN
from features import _hero, _people, _purse, mines, pets

COLUMNS, ROWS = 7, 6
FIRST_HERO = _people.FIRST_HERO
SAVED, LIST_CHANGED, ROBBED = 0, -1, 3


def read_formation(call):
    """Rows of [class, level or source, column, row]; what follows those four is not kept."""
    rows = [row[:4] if isinstance(row, list) else [] for row in call.body.list("formation")]
    if not all(len(row) == 4 and all(_is_int32(value) for value in row) for row in rows):
        raise Refusal("a row of the formation is malformed")
    if not all(0 <= x < COLUMNS and 0 <= y < ROWS for _, _, x, y in rows):
        raise Refusal("a fighter stands outside the grid")
    # As the game lays a formation out. Others fight it, and their game would field every row.
    troops = [(x, y) for class_id, _, x, y in rows if class_id < FIRST_HERO]
    if len(set(troops)) < len(troops):
        raise Refusal("two fighters stand on one cell")
    if [row[0] for row in rows if row[0] >= FIRST_HERO] != [_hero.hero_class(call)]:
        raise Refusal("a formation has the player's hero, and no other")
    # A defence that the player saved without his hero gets him on (6, 0) from the game, whatever
    # troop stands there: the hero keeps the cell.
    return _people.one_a_cell(rows)


def _is_int32(value):
    """As the client keeps the numbers of a row."""
    return type(value) is int and INT32_MIN <= value <= INT32_MAX


@seed("new")
def no_graves_collected(call):
    call.account["pvp_defend_record_id"] = -1


@login_members
def collected_graves(call):
    return {"pvp_defend_record_id": call.account.get("pvp_defend_record_id", -1)}


@request("CommitFormation")
def commit_formation(call):
    call.account["hero"]["formation"] = read_formation(call)


@request("PVPDefendBonus")
def collect_graves(call):
    record = call.body.int("record_id")
    if record == call.account.get("pvp_defend_record_id"):
        raise Refusal("those graves have been collected", code=1)
    call.account["pvp_defend_record_id"] = record
    _purse.accept_totals(call, call.body)


@request("UpdateMine")
def update_mine(call):
    mine_data, mine_id = call.account["mine_data"], call.body.int("mine_id")
    mine = next((mine for mine in mine_data["mines"] if mine["id"] == mine_id), None)
    if mine is None:
        return mines.stale(call)
    if not mines.is_own(call, mine):
        return {"code": ROBBED, "mine": mines.describe(call, mine),
                "products": pets.named_products(call, call.body.int("pre_pet_id", -1))}

    mine["formation"] = mine["player"]["hero_formation"] = read_formation(call)
    if pet := pets.find(call, id=call.body.int("pet_id")):
        mine["pet"] = {key: pet[key] for key in ("id", "level", "exp", "pet_type")}
    return {"code": SAVED, "mine": mines.describe(call, mine)}
