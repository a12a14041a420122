"""The backpack: its tabs, the bag's grid and filters, the capacity bar, and the item actions."""

from kit.data import strings
from kit.layout import area, camp_dialog, column, layout, row, shared, space

# The tab bar's heads stand over "myTab"; the description, or the hint that nothing is chosen, the
# capacity bar and the sell button share the row below it.
layout("datas/ui_camp_backpack.json", camp_dialog(
    "backpack", 950, 630,
    area("myTab", 930, 372),
    row(area("lower", 660, 120,
             area("descrWidget", 660, 120, area("descr_panel", 640, 110)),
             area("bottom2", 660, 120, area("select_null", 600, 60))),
        column(area("reflashBar", 250, 56), area("descrSellBtn", 160, 56), gap=6),
        height=120, gap=12),
    # The banner of the first purchase stands inside the packs' tab, left of their row.
    extras=(area("firstPurchase", 250, 270).at("top-left", 26, -180),
            area("firstTitle", 230, 30).at("top-left", 36, -190),
            area("firstDescribe", 230, 60).at("top-left", 36, -230))))

shared(
    area("backpack_tab_item", 920, 300,
         row(area("all_item", 160, 38), area("only_equip", 160, 38), area("only_used", 160, 38),
             height=38, gap=12).at("top-left", 10, 0),
         area("content", 910, 256).at("bottom", 0, 0)),
    area("soldier_tab_item", 920, 300,
         area("label", 880, 40).at("top", 0, -4),
         area("content", 880, 250).at("bottom", 0, 0)),
    # A legend suit: its name and the button that tells of it over a cell for each part.
    area("lengendItem", 900, 150,
         row(area("title", 420, 34, area("icon", 30, 30).at("left", 4, 0),
                  area("desc", 370, 30).at("left", 42, 0)),
             space(), area("lookbtn", 160, 34), height=34, pad=(0, 8)).at("top", 0, 0),
         row(*(area(f"equip{part}", 112, 112) for part in range(7)), height=112,
             gap=14).at("bottom", 0, 0)),
    area("reflash_bar", 250, 56,
         area("label_bg", 170, 44).at("left", 0, 0),
         area("flash_btn", 56, 56).at("right", 0, 0)),
)

strings({
    "all_item": "All",
    "only_equip": "Equipment",
    "only_used": "Consumables",
    "sell": "Sell",
    "open": "Open",
    "use": "Use",
    "puton": "Wear",
    "update_top_lvl": "To the top",
    "reset_equip": "Reset",
    "dismantle": "Take out gem",
    "compose_to_top": "Forge all",
    "decorate": "Set in gear",
    "unit_decorate": "Set in troops",
    "sell_bags_item": "Sell %s?",
    "_value": "It fetches",
    "unlock_space_need_coin": "Open up your bag? Slots to open: %d",
    "idengifying_item_cant_sell": "The blacksmith is working on it: it cannot be sold now.",
    "reset_equip_sell": "Reset this piece before you sell it.",
    "first_purchase_title": "Your first purchase brings a gift.",
    "sure_to_use_double_exp": "Use it? Your troops win twice the experience for a while.",
    "sure_to_use_pvp_shield": "Use it? Nobody can attack your camp for a while.",
    "sure_to_use_quick_recruit": "Use it? Your troops are recruited faster for a while.",
    "sure_to_use_action_point": "Use it? Your hero gains action points on the map.",
    "sure_to_use_summon_boss": "Use it? A boss comes to the map.",
    "sure_to_use_rename_card": "Use it to change your name?",
    "used_summon_boss": "The boss is on its way.",
    "level_box_not_opened": "The box could not be opened just now. Try again later.",
    "get_it_from_daily_reward": "This piece comes with the daily rewards.",
    "legend_compose": "Forge",
    "opened_backpack": "Your backpack is open already.",
    "reset_equip_recyle": "Reset this piece before the blacksmith melts it down.",
    "can_not_puton_unidentified_equip": "Have the blacksmith identify this piece before you wear it.",
    "package_full_cant_putoff_equip": "Your bag is full: there is no room for the piece you take off.",
    "lengend_levelUP": "This piece cannot go any higher now.",
    "lengend_equiped": "Your hero wears this piece already.",
    "lengendItem_lookbtn": "The suit",
    "recruit_senior_soldier_tip": "Seasoned soldiers of classes that you cannot recruit yet.",
})
