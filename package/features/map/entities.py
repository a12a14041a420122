"""What stands on the world map: the marks over camps and enemies, and the boxes that open."""

from kit.art import frames
from kit.colors import BLUE, DARK_WOOD, PARCHMENT, RED
from kit.data import strings
from kit.drawing import Stamp, drawing
from kit.painters import board, chest, icon, rays, triangle, well
from kit.rigs.props import pickup, prop
from kit.scenery import flag, pennant
from kit.skeleton import fade, grow, move, refine, skeletons, turn

frames({
    "ui_mapbosshp_bg": well(46, 13),
    "ui_nameNpc": board(35, 29, DARK_WOOD, 10, 2),
    "ui_arrow_npc": triangle(22, 16, DARK_WOOD),
    "maptipbackground": board(61, 58, PARCHMENT, 16),
    "maptipbackgroundarrow": triangle(22, 14, PARCHMENT),
    "maptiparmy": icon("⚔", 40), "maptipdetify": icon("🔨", 40),
    "maptipmoney": icon("🪙", 40), "maptipmoneymax": icon("💰", 42),
    "alliance_flag_cloth": pennant(RED, 62), "alliance_flag_cloth2": pennant(BLUE, 62),
    "weapon_up": icon("⚔", 24),
})


def creep_base():
    """The middle figure is drawn behind the flag, so the flag stands aside."""
    rig = prop(drawing(Stamp(flag(84, RED), 46, -14)), grounded=False)
    return (rig.points("creepmiddle", at=(0, 0)).points("creepleft", at=(-30, -22))
            .points("creepright", at=(28, -26)))


def treasure_chest():
    rig = pickup(chest(56)).bone("light", rays(130), at=(0, 34), opacity=0, z=-1)
    return rig.animate("opendisappear", 0.8, shadow=fade(1, 1, 0),
                       item=[turn(0, -12, 12, 0, 0), grow(1, 1.1, 1.2, 1.4, 1.5), fade(1, 1, 1, 0)],
                       light=[fade(0, 1, 0), turn(0, -60)])


def luck_box():
    """It hangs from a balloon, which lets go of it."""
    rig = pickup(icon("🎁", 64)).bone("balloon", icon("🎈", 72), parent="item", at=(0, 62), opacity=0)
    aloft, held = (0, 130), fade(1, 1)
    rig.alias("box", "stand")
    rig.animate("appear", 1, item=move((0, 420), aloft, smooth=True), balloon=held, shadow=fade(0, 1))
    rig.animate("stand", 1.4, item=move(aloft, (0, 142), aloft, smooth=True), balloon=held)
    return rig.animate("boxdown", 0.6, item=move(aloft, (0, 80), (0, 0), (0, 16), (0, 0)),
                       balloon=[move((0, 0), (0, 260)), fade(1, 0)])


skeletons({"map_creep": creep_base(), "map_chest": treasure_chest()}, "war_map_spine")
skeletons({"map_luckbox": luck_box()})

# A teleporter that is being lit flares up; it does not arrive.
refine("map_teleporter").animate("born", 0.5, light=grow(1, 1.9, 1.1, smooth=True))

BOSSES = {900: "The Smith", 901: "The Ogre", 902: "The Cyclops", 903: "The Gorgon", 904: "The Death Knight"}

strings({
    "now_have_no_own_camp": "You have no camp to return to yet.",
    "finished_pumpkin_task": "You have done this task already.",
    "transfer": "Teleport",
    "random_transfer": "There is no telling where this gate leads. Step through?",
    "equip_get_text": "Something useful!",
    "ads_title": "A gift from the sky",
    "ads_content": "Watch a short video to open it?",
    "bossmap_901_name": "Sealed lair",
    **{f"bossmap_{boss}_dis": f"{name} is not taking challengers yet. Beat this boss on the world map first."
       for boss, name in BOSSES.items()},
})
