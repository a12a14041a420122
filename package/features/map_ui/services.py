"""The map's shop, its barracks and the notice board of the boss rush."""

from kit.builder import backed, caption, document, window
from kit.data import strings
from kit.layout import area, camp_dialog, column, dialog, layout, row, shared

layout("datas/ui_shop_map.json", camp_dialog(
    "shop_map", 940, 620, area("myTab"), area("description", None, 124),
    extras=area("refreshBtn", 420, 50).at("top-right", -36, -90)))

shared(
    area("map_shop_item", 104, 104,
         area("bg", 104, 104), area("content", 72, 72).at("bottom", 0, 8),
         area("title", 96, 24).at("top"),
         area("level", 36, 32).at("bottom-right"),
         area("sale", 50, 50).at("bottom-left", -4, -4)),

    dialog("barrack_dialog", 600, 440,
           row(area("icon", 130), area("text"), height=120, gap=10),
           row(area("cost", 170), area("reward_panel"), area("ok", 130), height=108, gap=12),
           area("tip", None, None, area("tipText"), pad=(4, 14)),
           title="title"))

document("auto_datas/dialog/dg_map_bossrushInfo.json", window(
    920, 600, "map_bossrushinfo",
    row(backed(None, "ui_boardnew", 136, None, area("bossList"), pad=8),
        column(caption("bossname_label", size=30, height=44), area("bossSprite"),
               caption(None, "bossrushdlg_drops", 22, height=30), area("dropList", None, 140), width=330),
        backed(None, "ui_boardnew", None, None, area("SpellList"), pad=8), gap=12)))

strings({
    "store": "Shop",
    "confirm_to_purchase": "Do you want to buy this?",
    "current_used_count": "In your bag: %d/%d",
    "ItemOnEnough": "Sold out. Come back later!",
    "no_grid_for_item": "There is no room in your bag.",
    "no_more_inventory": "You cannot buy any more of these.",

    "barrack_Camp": "Barracks",
    "barrack_Camp_info": "%d soldiers are ready to march with you: %s.",
    "barracks_map_tips": "Your hero's leadership sets how many troops can march along. "
                         "New soldiers take time to train.",
    "BarrackOnEnough": "The bunks are empty. New soldiers are in training.",
    "cost": "Cost",
    "need_wait": "Ready in",

    "map_bossrushinfo": "Wanted: Bosses",
    "bossrushdlg_spell_des": "Spells",
    "bossrushdlg_drops": "May drop",
})

# The summons that bosses share with heroes; their own spells are described where they are defined.
for spell_id, name, troops in ((1401, "Ogre Mob", "ogres"), (1402, "Arrow Line", "archers"),
                               (1404, "Bomb Squad", "goblins"), (1405, "Bad Dreams", "nightmares"),
                               (1406, "Thunder Herd", "kirins"), (1598, "Spirit Archers", "spirit archers")):
    strings({f"boss_spell_{spell_id}_name": name, f"boss_spell_{spell_id}": f"Calls {troops} into the fight."})
