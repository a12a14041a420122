"""Other players: those with an account here, and a few townsfolk who keep a lone player company."""

from base import Refusal
from features import _hero

MIRA, TOBIN, WREN, OSRIC, ISOLDE, GARRICK = range(1, 7)
# The classes of heroes, and of bosses, start here; a formation's other rows are troops.
FIRST_HERO = 500

# name, hero id, level, medals
TOWNSFOLK = {
    MIRA: ("Mira", 2, 24, 910), TOBIN: ("Tobin", 1, 17, 405), WREN: ("Wren", 0, 14, 280),
    OSRIC: ("Osric", 0, 21, 640), ISOLDE: ("Isolde", 2, 11, 150), GARRICK: ("Garrick", 1, 19, 520),
}


# The people of the other leagues, from 101 on: a name, a hero id, a level and medals apiece.
_GIVEN = ("Alda", "Bram", "Cora", "Dunstan", "Elsa", "Fenn", "Greta", "Hal", "Ilse", "Jory", "Kestrel",
          "Linnet", "Merrick", "Nell", "Orrin", "Pell", "Quill", "Rowan", "Sabe", "Tamsin")
_PLACES = ("Ash", "Brook", "Crag", "Dale", "Fen", "Holt")
CROWD = {101 + n: (f"{_GIVEN[n % len(_GIVEN)]} of {_PLACES[n // len(_GIVEN)]}", n % 3, 8 + n % 23,
                   60 + (n * 37) % 700)
         for n in range(len(_GIVEN) * len(_PLACES))}


# The defences that the townsfolk keep, for whoever fights them: troop classes by line, and a pet.
_TROOPS = ((10, 20), (11, 30), (20, 40), (30, 21), (12, 31), (40, 22))
_PETS = {MIRA: (3, 24), TOBIN: (2, 15), WREN: (1, 12), OSRIC: (2, 20), ISOLDE: (1, 9), GARRICK: (3, 18)}


def defence(call, player_id):
    """A townsman's army as the client reads another player's: "hero_formation" and his pet. The
    people of the other leagues keep one too, for the league war, with no pet."""
    name, hero_id, level, _ = TOWNSFOLK.get(player_id) or CROWD[player_id]
    front, back = _TROOPS[(player_id - 1) % len(_TROOPS)]
    rows = [[front, 0, 5, row] for row in range(1, 5)] + [[back, 0, 3, row] for row in (1, 2, 3)]
    rows.append([_hero.HERO_CLASSES[hero_id], 0, 6, 0])
    pet = None
    if player_id in _PETS:
        pet_type, pet_level = _PETS[player_id]
        pet = {"id": 100 * player_id + pet_type, "pet_type": pet_type, "level": pet_level, "exp": 0}
    return {"player_id": player_id, "hero_id": hero_id, "hero_name": name, "level": level,
            "country": "", "hero_formation": rows, "hero_pet": {"equippedPet": pet} if pet else {},
            "pet": pet}


def formation(call, player_id):
    """The formation that defends a player's camp, which others fight and look at, as his game lays
    it out: one fighter on a cell, the first. A store may keep more from before the server refused
    them, and a game that fights it would field every row."""
    return one_a_cell(account(call, player_id)["hero"].get("formation", []))


def one_a_cell(formation):
    """The rows of a formation, one a cell: the hero's on his, the first on each other. A defence
    saved without the hero gets him on a cell of its own choosing, whatever stands there."""
    cells, kept = set(), set()
    for heroes in (True, False):
        for index, row in enumerate(formation):
            # A row that is no list, which no game reads, never came from one.
            if not isinstance(row, list):
                continue
            if is_hero_row(row) == heroes and (cell := tuple(row[2:4])) not in cells:
                cells.add(cell)
                kept.add(index)
    return [row for index, row in enumerate(formation) if index in kept]


def is_hero_row(row):
    return bool(row) and type(row[0]) is int and row[0] >= FIRST_HERO


_leavers = []


def on_account_deleted(function):
    """`function(call, player_id)` takes a deleted player out of what the feature keeps for others.
    It runs once his account is gone, so that nobody who lists players finds him any longer."""
    _leavers.append(function)
    return function


def delete_account(call):
    call.store.retire_player(call.player_id)
    call.end_links(call.player_id)
    for leave in _leavers:
        leave(call, call.player_id)


def everybody(call):
    return [*TOWNSFOLK, *(each for each, person in call.store.people().items() if _shows_hero(person))]


def search(call, keyword, most):
    """The ids of at most `most` of `everybody`, in its order, whose name holds the keyword in any
    case of letters, or whose id it is."""
    folded = keyword.casefold()
    folk = [each for each in TOWNSFOLK if folded in TOWNSFOLK[each][0].casefold() or folded == str(each)]
    # The store cannot tell an account that damage has left unreadable before it is read: one
    # passed over leaves its place to the next match.
    asked = most
    while True:
        found = call.store.search_people(keyword, _hero.NO_HERO, asked)
        players = [each for each in found if is_known(call, each)]
        if len(players) >= most or len(found) < asked:
            return (folk + players)[:most]
        asked += most - len(players)


def everybody_described(call):
    """`describe` of each of `everybody`, by id, for a listing of all."""
    return {**{each: describe(call, each) for each in TOWNSFOLK},
            **{each: {key: person[key] for key in _DESCRIBED}
               for each, person in call.store.people().items() if _shows_hero(person)}}


def is_known(call, player_id):
    """Whether the player can be described: a deleted account keeps its id, but not its hero. One
    whose account damage has left unreadable is passed over as one who has gone, with a warning:
    only his own requests fail."""
    return player_id in TOWNSFOLK or player_id in CROWD or _has_hero(call, player_id)


def has_gone(call, player_id):
    """Whether the player deleted his account. What the others' games were shown before may still
    name him, and a request from it is answered as the game expects of one who has left, where a
    refusal would send it back to the login; an id that was never anybody's is refused. An account
    that damage has left unreadable is answered so too."""
    return call.store.is_retired(player_id) or call.store.is_unreadable(f"account/{player_id}")


def known(call, player_ids):
    """Those of the players who can be described, in their order and as they were given (ids or
    their texts). Whoever lists other players passes over the rest."""
    return [each for each in player_ids if is_known(call, int(each))]


def account(call, player_id):
    """A townsman has one too, in which the features keep what they need."""
    if not is_known(call, player_id):
        raise Refusal(f"there is no player {player_id}")
    return call.store.account(player_id)


def describe(call, player_id):
    """The members by which lists show a player."""
    if folk := TOWNSFOLK.get(player_id) or CROWD.get(player_id):
        return dict(zip(("name", "hero_id", "level", "medal"), folk), country="")

    if not is_known(call, player_id):
        raise Refusal(f"there is no player {player_id}")
    person = call.store.person(player_id)
    return {key: person[key] for key in _DESCRIBED}


_DESCRIBED = ("name", "hero_id", "level", "medal", "country")


def _has_hero(call, player_id):
    return _shows_hero(call.store.person(player_id))


def _shows_hero(person):
    return person is not None and person["hero_id"] not in (None, _hero.NO_HERO)
