"""Choosing and naming a hero."""

from features.base.camp import HEARTH
from kit.art import frames
from kit.colors import BLUE, STONE
from kit.data import strings
from kit.drawing import Box, drawing
from kit.layout import area, column, dialog, layout, shared
from kit.painters import icon, panel
from kit.rigs.props import add_flame, prop
from kit.skeleton import skeletons, turn

VALUES = ("hp_panel", "mp_panel", "attack_panel", "defense_panel", "attack_distance_panel")
CHAINS = [area(f"{side}_{end}_chain", 30, 30, z=2).at(f"{end}-{side}", x, y)
          for side, x in (("left", -8), ("right", 8)) for end, y in (("top", 8), ("bottom", -8))]

layout("datas/select_hero_dialog_1.json", area(
    "select_hero", 960, 640,
    column(area("avater_bg", 200, 180, area("avater", 160, 150, z=1), CHAINS),
           area("hero_name", height=34), (area(name, height=40) for name in VALUES),
           area("hero_cloth_show_btn", 206, 64),
           name="long_board", width=256, height=580, gap=7, pad=(20, 24)).at("left", 16, 0),
    area("dialog1", 520, 150).at("top", 130, -8)))

layout("datas/ui_create_hero_dialog.json",
       dialog("create_hero_dialog", 560, 240, area("inputEdit", 420, 56), area("msg", 460, 40),
              title="title").at("top", 0, -24))

shared(area("selectHeroBtn", 290, 84))

frames({"ui_login_board": panel(200, 180, BLUE, 8),
        "ui_login_chain": drawing(Box(0, 0, 14, 34, 7, STONE)),
        "ui_cloth": icon("👕", 38)})

# On a sheet that is always loaded, since the fire burns here long before there is a camp.
skeletons({"camp_fire": add_flame(prop(HEARTH, idle=turn(0), seconds=0.8), "flame", (0, 2), 66)},
          "ui_camp")

strings({
    "undead_name": "Undead", "orc_name": "Orc", "elf_name": "Elf",
    "hp_value": "Health", "mp_value": "Mana", "attack_range": "Range",
    "undead_login_des": "Death could not keep this knight. He wades into the thick of it, and mends "
                        "himself with the life of his foes.",
    "orc_login_des": "Nothing stands for long before the orc. He shakes the earth, hurls boulders, "
                     "and his roar fires up a whole army.",
    "elf_login_des": "The elf strikes from afar and keeps her troops alive. Those who come too near "
                     "end up frozen, or as pigs.",
    "enter_select": "Every army needs a hero! Tap each of them to see what they can do.",
    "ensure_hero": "Choose",
    "fastion_show": "Outfits",
    "create_hero_title": "Name your hero",
    "rename_title": "A new name",
    "nickname": "Name",
    "naming_convention": "Up to 12 characters. Press the return key when you are done.",
    "nickname_cannot_be_null": "Your hero needs a name.",
    "name_with_control_character": "A name cannot hold that character.",
    "user_name_exist": "Another hero already bears that name.",
    "Name_exited": "Another hero already bears that name.",
})
