"""Looking at another player's hero: what he wears, his spells, his army, his formation and his pet."""

from base import Refusal, request
from features import _army, _people, _tally

VIEWED = 48
NOT_VIEWABLE = 49

POOL_NAMES = {_army.OWN: "self", _army.LEAGUE: "league", _army.GIFT: "gift", _army.BOUGHT: "purchase"}
LEARNT, SCROLL = 0, 1


@request("ViewPlayerInfo", ack=VIEWED)
def view_player(call):
    player_id = call.body.int("obj_id")
    if player_id in _people.TOWNSFOLK or player_id in _people.CROWD:
        return townsman(call, player_id)
    try:
        account = _people.account(call, player_id)
    except Refusal:
        raise Refusal(f"player {player_id} cannot be viewed", code=NOT_VIEWABLE) from None
    if "hero" not in account:
        raise Refusal(f"player {player_id} has no hero to show", code=NOT_VIEWABLE)
    return player(call, player_id, account)


def player(call, player_id, account):
    hero, info = account["hero"], account["player_info"]
    levels = {class_id: entry["level"] for class_id, entry in account.get("soldier_levels", {}).items()}
    gems = {class_id: troop.get("info", {}).get("info", {}).get("gem", 0)
            for class_id, troop in account.get(_army.OWN, {}).items()}
    equipped = [pet for pet in account.get("pets", []) if pet.get("equipped")]
    return {
        "hero_id": hero["hero_id"], "level": hero["level"], "name": hero["name"],
        "signature": info.get("signature", ""), "country": info.get("country", ""),
        "equip": account["items"]["equip"],
        "suit": legend_rows(account["items"]["suit"]),
        "spell": worn_spells(account),
        "soldier": {name: counts(account.get(pool, {})) for pool, name in POOL_NAMES.items()},
        "soldier_info": {"levels": levels, "gems": {key: gem for key, gem in gems.items() if gem}},
        "formation": _people.formation(call, player_id),
        "pet": {"equippedPet": equipped[0]} if equipped else {},
    }


def townsman(call, player_id):
    """A townsman, or one of the people of the other leagues, shows the army that defends his camp,
    and wears nothing."""
    defence = _people.defence(call, player_id)
    troops = {}
    for class_id, _, _, _ in defence["hero_formation"][:-1]:
        troops[str(class_id)] = troops.get(str(class_id), 0) + 1
    level = max(1, defence["level"] // 4)
    return {
        "hero_id": defence["hero_id"], "level": defence["level"], "name": defence["hero_name"],
        "signature": "", "country": "", "equip": {}, "suit": [], "spell": [],
        "soldier": {"self": troops},
        "soldier_info": {"levels": {class_id: level for class_id in troops}},
        "formation": defence["hero_formation"], "pet": defence["hero_pet"],
    }


def counts(pool):
    return {class_id: _tally.capped(troop["num_in_hero"], troop["num_in_camp"]) for class_id, troop in pool.items()
            if troop["num_in_hero"] + troop["num_in_camp"] > 0}


def legend_rows(suits):
    """Suit, part, level, gem, slot and borrowed look of each legend piece worn."""
    return [[int(suit_id), int(sub_id), piece["info"]["level"], piece["info"].get("gem", 0),
             piece["info"]["equip_grid"], piece["info"].get("transmogrification", {})]
            for suit_id, parts in suits.items() for sub_id, piece in parts.items() if piece["equipped"]]


def worn_spells(account):
    spells = []
    for kind, book in ((LEARNT, "spells"), (SCROLL, "spell_scrolls")):
        for spell_id, entry in account.get(book, {}).items():
            if entry.get("state", -1) >= 0:
                spells.append({"id": int(spell_id), "lv": entry.get("level", 1), "pos": entry["state"],
                               "type": kind, "num": entry.get("count", 0)})
    return spells
