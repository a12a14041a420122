"""The world map: roads, scenery, places, pick-ups and the mini map."""

from features.base import _cast as cast
from kit import scenery
from kit.art import frames, image_files
from kit.colors import (BLUE, CYAN, GOLD, GREEN, ORANGE, PARCHMENT, PURPLE, RED, STONE, WHITE, WOOD,
                        alpha,
                        middle)
from kit.drawing import Box, Emoji, Oval, Stamp, drawing, stroke
from kit.painters import (arrow, board, chest, cloud, disc, flip_book, glow, icon, icons, label,
                          medallion, on,
                          orb, panel, pile, potion, rays, ribbon, ring, shadow, sign, sparkle)
from kit.rigs.effects import add_digits, burst, fading, falling, pulsing, rising
from kit.rigs.figures import face
from kit.rigs.props import (BOB, SWAY, add_flame, add_motion, banner, pickup, plant, pointer, prop,
                            standing)
from kit.skeleton import Skeleton, fade, grow, move, skeletons, turn

TILE = 128
DIRT = "#d8b97e"


def road(exits, clearing=0, seed=1):
    """A square of meadow whose road leaves by the sides in `exits`: n, e, s and w."""
    half, grass = TILE // 2, middle(scenery.MEADOW.ground)
    ends = {"n": (half, 0), "e": (TILE, half), "s": (half, TILE), "w": (0, half)}
    path = " ".join(f"M{half} {half} L{ends[side][0]} {ends[side][1]}" for side in exits)
    return drawing(Box(half, half, TILE, TILE, 0, grass, 0),
                   scenery.ground_marks(TILE, 10, TILE - 8, grass, 4, seed),
                   stroke(path, "#b89a62", 50) if exits else None,
                   Oval(half, half, clearing, clearing, DIRT, 6, "#b89a62") if clearing else None,
                   stroke(path, DIRT, 44) if exits else None, view=(0, 0, TILE, TILE))


ROADS = {
    "horizontal_1": "ew", "horizontal_2": "ew", "horizontal_3": "ew", "vertical_1": "ns",
    "vertical_2": "ns", "vertical_3": "ns", "turn_1": "es", "turn_2": "sw", "turn_3": "wn",
    "turn_4": "ne", "end_1": "e", "end_2": "s", "end_3": "w", "end_4": "n", "connet3_1": "esw",
    "connet3_2": "swn", "connet3_3": "wne", "connet3_5": "nes", "connet3_6": "esw",
    "connet4_4": "nesw", "field1_3": "",
}
CLEARINGS = {"1_1": "e", "1_2": "s", "1_3": "w", "1_4": "n", "2_1": "ew", "2_2": "ns", "2_3": "es",
             "2_4": "sw",
             "2_5": "wn", "2_6": "ne", "2_7": "ew"}
frames({f"path_{name}.jpg": road(exits, seed=seed)
        for seed, (name, exits) in enumerate(ROADS.items())})
frames({f"path_bfield{name}.jpg": road(exits, 52) for name, exits in CLEARINGS.items()})
image_files({"image/map_path.jpg": road("nesw")})

frames({
    "mapsp_seq4_watereflection.png": flip_book(72, 46, 2, [
        drawing(stroke(f"M-12 0 Q-6 {-lift} 0 0 Q6 {lift} 12 0", alpha(WHITE, 0.7), 2),
                size=(34, 21))
        for lift in (6, 2, -6, -2)]),
})

# The map's menu, parts of which show in the camp too
frames({
    "ui_mapitemboard.png": board(84, 84),
    "walksystem_board.png": board(170, 52, radius=22),
    **icons(56, {
        "ui_mapcamp.png ui_mapitemgohome.png": "⛺", "ui_mapicon.png": "🗺", "pvp_layout.png": "♟",
        "ui_mapitemclearfog.png": "🔭", "walksystem_icon.png": "👢", "ui_objective.png": "📜",
    }),
}, "ui_atlas1")

# Scenery
frames(icons(56, {
    "bigmap_bush1.png map_bush": "🌿", "bigmap_bush2.png map_bush2": "🪴", "bigmap_finger.png": "👇",
    "bigmap_tomb.png": "🪦",
    "bigmap_rock1.png bigmap_rock2.png bigmap_stone.png bigmap_backupbarrackrock": "🪨",
    "bigmap_stump.png": "🪵", "bigmap_stumpax.png": "🪵 🪓", "task_aim.png": "📜",
    "bigmap_blade path_flagfight": "⚔", "bigmap_cancel2": "🚫", "map_tree": "🌳",
    "bigmap_leftarm bigmap_rightarm": "💪", "map_thing": "🎒",
}))
frames(icons(28, {
    "bigmap_flower.png": "🌼", "map_grass1 map_grass2": "🌱",
    "map_treeleaf1 map_treeleaf2 map_treeleaf3": "🍃", "bigmap_creepsymble": "💀",
    "bigmap_symble_1": "⚜", "path_flagwalk path_flaggo": "👣",
    "bigmap_backupbarrackfire map_teleporterflame": "🔥", "map_teleporterrune": "🌀",
}))
frames({
    "bigmap_gold.png bigmap_golden.png": pile("🪙", 6, 68),
    "bigmap_gold2.png bigmap_golden2.png": pile("🪙", 3, 52),
    "petBoard.png": scenery.signpost(64, "🐾"),
    "bossboard.png": scenery.signpost(72, "👹"),
    "bigmap_pathsign.png": scenery.signpost(52, "👣"),
    "ui_information.png": scenery.signpost(56, "❓"),
    "bigmap_sculpture.png": icon("🗿", 84),
    "bigmap_backupbarrack": scenery.house(90, GREEN),
    "bigmap_campbase": scenery.tent(90, BLUE),
    "map_pumpkinshop": scenery.stall(90, ORANGE, "🎃"),
    "map_pumpkinshopboard": scenery.signpost(44, "🎃"),
    "bigmap_flag bigmap_troopsflag bigmap_backupbarrackflag": scenery.pennant(BLUE),
    "bigmap_creepflag": scenery.pennant(RED),
    "bigmap_creepflagpole path_flagpole": scenery.pole(60),
    # It is anchored near its bottom edge, at the foot of a building's box.
    "bigmap_ground": drawing(Oval(0, 0, 64, 28, alpha(DIRT, 0.8), 0), size=(132, 110)),
    "map_pumpkinshopbase": drawing(Oval(0, 0, 60, 26, alpha(DIRT, 0.8), 0)),
    "bigmap_itemshadow": shadow(44),
    "map_teleporterbase bigmap_zeusbase": scenery.dais(90, CYAN),
    "bigmap_flash bigmap_flash2 bigmap_backupbarracksprite": sparkle(36, CYAN),
    "map_teleportersprite sp_spell_flash sp_spell_sprite": sparkle(36, CYAN),
    "bigmap_light bigmap_zeuslight": glow(80),
    "ui_maparrow2": arrow(44, GOLD, 180),
    "ui_maparrowred": arrow(44, RED, 180),
    "path_point": disc(18, GREEN),
    "path_cross": sign("cross", 26, RED),
    "sp_halo sp_halo2 path_flaghalo": ring(70, GREEN, 28),
    "sp_halored sp_halo2red": ring(70, RED, 28),
    "sp_spell_lighting": icon("⚡", 64),
    "sp_spell_sphere sp_spell_spheretele": orb(48, CYAN),
    "sp_spell_spherefade sp_spell_spherefadetele sp_spell_squaretele": glow(64, CYAN),
    "sp_spell_twist sp_spell_twist2 sp_sr_swavetele": ring(80, CYAN),
})


def mini_cell(fill):
    return drawing(Box(0, 0, 24, 24, 0, fill, 0), size=(24, 24))


# The mini map
frames(icons(30, {
    "minimap_barrack": "🏠", "minimap_teleporterrandombase": "🎲", "minimap_mirror": "🪞",
    "minimap_lighthouse": "🏮", "minimap_restroom": "🛏", "minimap_camp": "⛺", "minimap_enemy": "💀",
    "minimap_enemycamp": "🏰", "minimap_shop": "🎃", "minimap_task": "📜", "teleportericon": "🌀",
}))
frames({
    " ".join(f"minimap_{bits}"
             for bits in (1, 2, "3_0", "3_1", *range(4, 12), "12_0", "12_1", 13, 14, 15)):
        mini_cell("#b8935a"),
    "minimap_bg": panel(360, 280),
    "minimap_righpart": board(120, 280, WOOD, 20),
    "minimap_point": disc(14, GOLD),
    "minimap_arrow minimap_up": arrow(30),
    "minimap_mapuplevel fakemapuplevel2": arrow(56, GREEN),
    "minimap_iconmapdownlevel": arrow(56, ORANGE, 180),
    "teleportericon_big": medallion("🌀", PARCHMENT, 52),
    "teleportericontakenbig": medallion("🌀", GOLD, 52),
    "minimap_abattoir_color minimap_abattoir_color.png": icon("🏟", 96),
    "minimap_portal_color minimap_portal_color.png": medallion("👹", PURPLE, 96),
    **{f"minimap_{word}{side}": medallion(face(cast.HERO_FACES[race]), fill, 38)
       for word, race in (("orc", "orc"), ("ud", "undead"), ("elf", "elf"))
       for side, fill in (("", BLUE), ("red", RED))},
})


def gain():
    """An item and its amount float up: health, mana, action points, coins or diamonds."""
    rig = Skeleton(120, 50).bone("float", at=(-36, 40))
    rig.bone("item", *(icon(char, 36) for char in "❤💧👢🪙💎"), parent="float", at=(-8, 0))
    rig.bone("number", "ui_number_plus", "ui_number_jian", parent="float", at=(23.16, 0))
    rig.bone("double", label("x2", 24, RED), parent="float", at=(-8, 30))
    add_digits(rig, "number", 22, 21)
    return rig.animate("animation", 1.3, float=move({0: (0, 0), 0.3: (0, 36), 1: (0, 56)}),
                       **fading(rig))


def camp():
    """The enemy's colours come first."""
    # The banner is the camp's flag, so the tent's ridge flies none: the tent stays low enough to
    # stand clear of the map's top row of buttons on a first view.
    rig = prop(scenery.tent(130, STONE, ridge_flag=False)).bone("pole", scenery.pole(120), at=(58, 6),
                                                            z=-1)
    rig.bone("flag", scenery.pennant(RED, 52), scenery.pennant(BLUE, 52), at=(59, 116), z=-1)
    rig.bone("symble", icon("💀", 18), icon("⚜", 18), parent="flag", at=(20, -16))
    return add_motion(rig, "animation stand", flag=grow(1, (0.88, 1), 1, smooth=True))


def portal(fill, char):
    rig = prop(scenery.dais(110, fill), idle=turn(0), grounded=False, size=(110, 100))
    rig.bone("light", on(glow(90, fill), char, 0.55), at=(0, 46))
    add_motion(rig, "animation stand", light=BOB)
    rig.animate("touched", 0.8, light=grow(1.1, 1.35, 1.1, smooth=True))
    return rig.animate("teleport", 0.9, light=[grow(1, 2.4, 1), turn(0, -120, -240, -360)])


def lighthouse():
    rig = prop(scenery.tower(52, 96, GOLD)).bone("lamp", rays(150), at=(0, 66), opacity=0)
    return rig.alias("notactvied", "stand").animate("actived", 2,
                                                    lamp=[fade(0.7, 1, 0.7), turn(0, -36)])


def rest_zone():
    rig = add_flame(prop(scenery.tent(96, GREEN), seconds=1), "flame", (-58, -8), 32)
    return rig.alias("stand2", "stand").alias("touch", "click")


def flier(picture):
    rig = Skeleton(30, 30).bone("bone", picture)
    return rig.animate("animation", 0.6, bone=[BOB, grow(1, (1, 0.6), 1)])


def strike(fill):
    return falling(icon("⚡", 190, tint=middle(fill)), glow(220, fill), 1.2, 0.3, (0, 360))


skeletons({
    "map_tree1": plant("🌳", 120), "map_tree3": plant("🌲", 130), "map_grass": plant("🌿", 40),
    "map_trees": prop(drawing([Emoji(char, 104, x, y)
                               for char, x, y in (("🌲", -44, -64), ("🌲", 46, -60), ("🌳", 0, -46))]),
                      idle=SWAY, seconds=4),
    "map2_grass": plant("🌾", 44, tint="#8a8fa8"), "map2_cirrusbig": plant("🌳", 130, tint="#6a5c8c"),
    "map2_cirrusthree": plant("🌲", 120, tint="#5d6480"), "map2_lamp": plant("🏮", 56),
    "map2_candle": plant("🕯", 44),
    **{f"map2_zombiehand{letter}": plant(char, 42, tint="#8fb088")
       for letter, char in zip("abc", "✋🤚✊")},
    "map_barrack": prop(scenery.house(110, GREEN, "⚔")),
    "map_camp": camp(),
    "map_creep": prop(drawing(Oval(0, 0, 54, 22, alpha(DIRT, 0.8), 0),
                              Stamp(scenery.flag(76, RED), 40, -6)), grounded=False),
    "map_pumpkinshop": prop(scenery.stall(110, ORANGE, "🧪🎃🍖")),
    "map_pumpkintask": prop(drawing(scenery.signpost(72, "📜"), Emoji("🎃", 40, -32, -16))),
    "map_teleporter": portal(CYAN, "🌀"),
    "map_randomTele": portal(PURPLE, "❓"),
    "map_light": lighthouse(),
    "map_changeEqip": prop(standing("🪞", 96)),
    "map_restzoom": rest_zone(),
    "map_hpmana": pickup(potion(44, RED), potion(44, BLUE), *(icon(char, 44) for char in "👢🛡🗡💍🧰")),
    "map_zeus": pickup(icon("💎", 44)),
    "map_chest": pickup(chest(56)),
    "map_card": pickup(icon("🃏", 48)),
    "map_taskitem": pickup(icon("📜", 48)),
    "map_hero_acc": pulsing(icon("💨", 40)),
    "map_heroSleep": rising(icon("💤", 28), width=24, height=40, seconds=2, names="sleep animation",
                            count=2),
    "map_ban": banner(icon("🚫", 52), 0.8),
    "map_blade": pointer(icon("⚔", 52)),
    "map_interactive": pointer(icon("👇", 48)),
    "map_path_flag": prop(*(scenery.flag(60, fill) for fill in (RED, GREEN, GOLD)), bone="flag",
                          idle=SWAY, grounded=False),
    "map_bomb": falling(icon("💣", 110), icon("💥", 240, outlined=False), 1.6, 0.5, (0, 600)),
    "map_lightMagic_1": strike(GOLD),
    "map_lightMagic_2": strike(CYAN),
    "map_fireFly": flier(glow(22, "#e8ff70")),
    "map_bat": flier(icon("🦇", 34)),
    "map_fireworks": burst(rays(130, ORANGE), sparkle(34, GOLD), 190, 1, count=8),
    "sp_desertsmoke": rising(cloud(40, "#ecd9a8"), height=18, seconds=0.7, count=3),
    "mapstageclear": banner(drawing(ribbon(380, 84, GREEN),
                                    Stamp(label("Stage clear!", 42), 0, -4)), 2.6),
    "maplose": banner(drawing(ribbon(320, 84, STONE), Stamp(label("Defeat", 42), 0, -4)), 2.6),
}, "war_map_spine")

# These also show in the camp and in dialogs.
skeletons({
    "map_getitem": gain(),
    "map_arrow": pointer("ui_maparrow2", "ui_maparrowred", bone="arrowup"),
    "map_luckbox": pickup(icon("🎁", 72)),
    "map_creepLighted": burst(icon("⚡", 70), sparkle(24, GOLD), 60, 0.5, lift=30),
    "map_effect_teleport": rising(sparkle(30, CYAN), ring(130, CYAN, 52), 70, 140, 1.2, count=6),
    "map_levelup1": rising(arrow(30), width=90, height=140, seconds=1.4, count=5),
    "map_levelup2": burst(rays(220), size=220, seconds=1.4, lift=60),
    "map_mini": pulsing(icon("🧭", 64)),
    "map_mini_finger": pointer(icon("👇", 60)).alias("action", "stand"),
})
