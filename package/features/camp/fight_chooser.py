"""The chooser behind the fight button: other players, the arena, the boss rush and the mines."""

from kit.art import frames
from kit.builder import backed, caption, document, image, pressable, text, window
from kit.colors import BLUE, GOLD, GREEN, RED
from kit.data import strings
from kit.layout import area, row
from kit.painters import board, icon, on

frames({
    "ui_goto_pvp": on(board(150, 150, RED, 24), icon("⚔", 96)),
    "ui_goto_arena": on(board(150, 150, GOLD, 24), icon("🏟", 96)),
    "ui_goto_boss": on(board(150, 150, BLUE, 24), icon("🐉", 96)),
    "ui_goto_mine": on(board(150, 150, GREEN, 24), icon("⛏", 96)),
})


def choice(name):
    return area(f"{name}_node", 190, 250,
                image(f"{name}_image", f"ui_goto_{name}", 150, 150).at("top", 0, -10),
                caption(f"{name}_label", f"{name}_choice", 22, 180, 34).at("bottom", 0, 46),
                pressable(f"{name}_info_btn", 50, 50, image(None, "ui_campbutton_info", 44, 44))
                .at("top-right", 4, 4),
                image(f"{name}_notify", "notify", 34, 34).at("top-left", -4, 4))


document("auto_datas/dialog/dg_goto_scenes.json", window(
    880, 400, "goto_fight_title",
    row(*(choice(name) for name in ("pvp", "arena", "boss", "mine")), gap=18, height=260)))

document("auto_datas/messagebox/mg_warscene_info.json", window(
    560, 330, "",
    backed(None, "ui_boardnew", None, None, text("description", size=20, align="left"), pad=14)))

strings({
    "goto_fight_title": "To battle",
    "pvp_choice": "Rival camps",
    "arena_choice": "Arena",
    "boss_choice": "Boss rush",
    "mine_choice": "Mines",
    "pvp_fight": "Raids today: %d/%d",
    "arena_fight": "Entries: %d/%d",
    "boss_fight": "Entries: %d/%d",
    "pvp_cancel_protect": "Attacking ends your own protection at once. Attack anyway?",

    "pvp_info_title": "Rival camps",
    "pvp_info_descr": "Sail to another commander's camp and break its defence. Each win brings coins "
                      "and medals, and you may fight on against the next rival for a growing "
                      "bonus, or stop and take the spoils home. Each search for a rival costs "
                      "coins, more as your hero grows and for each new rival of the day.",
    "arena_info_title": "Arena",
    "arena_info_descr": "Fight a ladder of champions, one stronger than the last. Entries are free "
                        "a few times a day.",
    "boss_info_title": "Boss rush",
    "boss_info_descr": "The great bosses of the realm return, stronger each time they are beaten, "
                       "and leave pieces of legendary gear behind.",
    "mine_info_title": "Mines",
    "mine_info_descr": "Occupy mines, let your pets dig, and rob the mines of other commanders.",
})
