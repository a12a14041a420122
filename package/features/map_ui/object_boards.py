"""The boards over a tapped building, and over the camps of a league war."""

from kit.builder import backed, document, text, text_button
from kit.data import strings
from kit.layout import area, column, row, shared

shared(area("map_item_desc", 320, 170, area("content"), pad=(14, 18)))

document("auto_datas/widget/wg_league_war_brief_board.json", backed(
    None, "ui_boardnew", 210, 68,
    area("textnodemiddle", 200, 30), area("textNodeTop", 200, 30).at("top", 0, -4),
    area("pumpkin_node", 200, 30).at("bottom", 0, 4)))


def record(name, *instead):
    return row(text(f"{name}_title", align="left"), area(f"{name}Node", 110, None, *instead), height=34)


def attack(name):
    return record(name, text(f"{name}_txt", "attack_not_made", 18, align="left").hidden())


document("auto_datas/widget/wg_league_war_info.json", backed(
    None, "ui_mapenemyboard", 440, 350,
    column(text("title", size=24, height=36), attack("attack1"), attack("attack2"), record("defense"),
           area(None, None, None, area("listview"), text("no_soldier", "no_soldier").hidden()),
           row(text_button("infoBtn", "league_camp_profile", 160, 54),
               text_button("replayBtn", "league_camp_replay", 160, 54), height=58, gap=24),
           gap=2),
    pad=(12, 20)))

for kind, name, purpose in (
        ("camp", "Your camp", "Walk in to go home, recruit and rest."),
        ("teleporter", "Waystone", "Carries you to any other waystone that you have found on this map."),
        ("barrack", "Barracks", "Hires out soldiers for coins."),
        ("pumpkin_store", "Pumpkin shop", "Sells potions and tools at half price, and a little equipment."),
        ("pumpkin_task", "Task post", "A pumpkin with a job for you, and a reward to match."),
        ("random_gate", "Wild gate", "Drops you somewhere else on the map. Nobody knows where."),
        ("lighthouse", "Watchtower", "Climb it to lift the fog from the land around."),
        ("mirror", "Mirror", "Change your equipment without going home."),
        ("restzone", "Resting place", "Action points come back faster while you stay here."),
        ("information", "Notice board", "Tells of every boss: his spells, and what he drops."),
        ("PvPplayer", "Fellow hero", "Another player, on the same road as you.")):
    strings({f"md_{kind}_name": name, f"md_{kind}_dis": purpose})

strings({
    "league_war_spell_tile": "League banner",
    "attack1": "First attack",
    "attack2": "Second attack",
    "attack_not_made": "Not yet",
    "enemy_best_attack": "Best enemy attack",
    "no_soldier": "Nobody defends this camp.",
    "camp_no_been_attacked": "This camp has not been attacked yet.",
    "league_camp_profile": "Profile",
    "league_camp_replay": "Replay",
})
