"""The tidy dialog before a fight: the hero's spells, and the transfer of troops."""

from kit.data import strings
from kit.layout import area, camp_dialog, layout, row, shared

SLOT = 118

layout("datas/pre_war_tidy_dialog.json", camp_dialog(
    "pre_war_tidy_dialog", 860, 600,
    area("tipLabel", None, 30),
    area("content")))


shared(area(
    "pre_war_spell", 780, 380,
    area("activeLabel", 300, 30).at("top", 0, -8),
    row(*(area(f"activeSkill{n}", SLOT, SLOT) for n in (1, 2, 3, 6)), gap=22,
        width=560, height=SLOT).at("top", 0, -42),
    area("passiveLabel", 300, 30).at("top", 0, -188),
    row(*(area(f"passiveSkill{n}", SLOT, SLOT) for n in (1, 2, 3, 7)), gap=22,
        width=560, height=SLOT).at("top", 0, -222)))

shared(area("pre_war_transfer", 780, 380, area("content", 760, 360)))

strings({
    "pre_war_tidy": "Before the battle",
    "active_spell": "Spells to cast",
    "passive_spell": "Lasting blessings",
    "setLayout_spellTips": "The spells that you choose here are those of your defence.",
    "unlock_need_coin": "Unlock it for good, at this price?",
    "unlock": "Unlock",
})

# The equipment sets, on the second tab of the saved formations: each row shows its whole set.
shared(row(area("name", 110), area("equips", None, 116), area("loadBtn", 150),
           name="equip_save", width=850, height=136, gap=10, pad=(10, 16)))

strings({
    "war_ui_setlayout": "Formations",
    "war_ui_setEquip": "Equipment sets",
    "setEquip_name": "Set %d",
    "setEquip_load": "Put on",
    "setEquip_chooseEquip": "Choose a piece",
    "setEquip_notEquipAll": "Some pieces could not be put on.",
})
