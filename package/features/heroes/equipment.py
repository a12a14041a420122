"""The hero's equipment dialog, the change of looks, and the viewer of another player's hero."""

from kit.data import strings
from kit.layout import area, camp_dialog, column, dialog, layout, row, shared, space

SLOT = (100, 96)


def slots(name, *names):
    return column(*(area(each, *SLOT) for each in names), name=name, width=100, height=390)


# The hero stands between his worn places: the left hand's ring at the foot of the left column and
# the right hand's at the foot of the right, so that a ring dragged across lands in the other hand.
# The finer numbers, when asked for, lie over the main ones and the left column.
layout("datas/ui_equip_dialog.json", camp_dialog(
    "equip_dialog", 950, 630,
    row(area("left", 190, 390, area("heroInfo", 190, 240).at("bottom", 0, 24)),
        area("midbottom", 300, 390,
             area("PutOnRegion", 300, 390,
                  slots("PutOnRegion_Left", "helmet", "cloth", "pants", "decorate_left").at("left"),
                  area("herowidget", 100, 300).at("center", 0, 20),
                  slots("PutOnRegion_Right", "weapon", "shoe", "decorate_right").at("right"))),
        area("right", 398, 390),
        gap=5, height=390),
    row(area("lower", 620, 124,
             area("bottom", 620, 124, area("btn", 150, 56).at("right", -12)),
             area("bottom2", 620, 124, area("select_null", 560, 60))),
        area("reflashbar", 270, 56),
        gap=8, height=124),
    extras=area("left_hero_detail", 400, 390).at("top-left", 26, -84)))

# The viewer of another hero: his figure and numbers, the description of what is chosen, and the
# rows of what he wears, the spells he carries and his army.
layout("datas/ui_heroInfo.json", camp_dialog(
    "hero_info", 950, 630, area("content", 898, 520),
    extras=area("Name", 300, 30).at("top-left", 30, -30)))


def strip(label, name):
    return (area(label, 620, 18), area(name, 620, 112))


# Low enough to stand, at the player's own scale, in the profile's tab under its heads.
shared(area("hero_detailed_info_item", 898, 500,
            row(column(area("HeroHead", 260, 236),
                       area("HeroInfo", 260, 264, area("HeroData", 190, 242).at("bottom-right", -4, 6)),
                       width=260, gap=0),
                column(area("Panel", 620, 92, z=1),
                       *strip("equpimentLap", "equpiment"),
                       *strip("magicLap", "magic"),
                       *strip("soldierLap", " soldiers"),
                       width=620, gap=3),
                gap=18),
            area("hero_info_detail", 400, 330).at("bottom-left")))

# The confirmation of a change of looks and its price.
shared(dialog("ms_magic_transform", 560, 400,
              area("text", 480, 90),
              row(area("coinpanel", 180, 40), area("materialpanel", 140, 40), gap=30, height=44),
              row(space(), area("ok", 180, 64), space(), height=70),
              title="titile", extras=(area("cancel", 60, 60).at("top-right", -10, -10),)))

REMARKS = {
    101: ("A good blade makes a fine day.", "Now that is a weapon!", "Sharp enough to shave with.",
          "Point it at the enemy, they said.", "Heavier than it looks."),
    102: ("It fits snugly.", "My head feels safer already.", "Does it suit me?",
          "Arrows, bounce right off.", "A little tight around the ears."),
    103: ("Sturdy stitching.", "It breathes well, too.", "Ready for a long march.",
          "Not a scratch on it yet.", "Warm in the mountains."),
    104: ("Room to run.", "No more chafing.", "These will do.", "Fit for a long road.",
          "I can kneel in these."),
    105: ("Light on my feet!", "These boots were made for marching.", "No more blisters.",
          "Quiet steps.", "Mud will not stop me now."),
    106: ("It glitters!", "I feel a strange power.", "A ring worth a kingdom.",
          "It hums softly.", "Luck is on my side."),
}

strings({
    "equip": "Equipment",
    "putoff": "Take off",
    "replace": "Change gem",
    "no_equip_selected": "Choose a piece to see what it does.",
    "failed_to_view_player": "This hero cannot be looked at just now. Try again later.",
    "map_hero_info": "Hero",
    "current_equip": "What the hero wears",
    "current_skill": "Spells at hand",
    "current_solider": "The hero's army",
    "unit_replace": "Change gem",
    "unit_dismantle": "Take out gem",
    "Migration_Template": "Looks",
    "Migration_info": "Choose a worn piece on the hero, then \"Change looks\".",
    "Migration_info1": "Choose the look to borrow.",
    "Migration_info2": "The piece keeps its name, level and attributes, and takes the look of the "
                       "other. The other stays in your bag.",
    "Migration_restore": "Own look",
    **{f"equip_msg_{kind}_{n}": text for kind, lines in REMARKS.items()
       for n, text in enumerate(lines, start=1)},
})
