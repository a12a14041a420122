"""Battlefields, missiles, hit sparks, walls and the effects of spells."""

from kit import anatomy, scenery
from kit.art import frames, image_files
from kit.colors import (BLUE, BONE, CYAN, GOLD, GREEN, IRON, LEATHER, ORANGE, OUTLINE, PARCHMENT,
                        PINK, PURPLE,
                        RED, STEEL, STONE, WHITE, alpha, darker, middle)
from kit.drawing import Box, Oval, Shape, Stamp, around, drawing, rod, stroke
from kit.painters import (arrow, border, cloud, flip_book, glow, icon, label, orb, potion, rays,
                          ring,
                          sign, sparkle, star)
from kit.particles import particles
from kit.rigs.effects import (FLASH, POP, SHRINK, burst, debris, fading, falling,
                              orbiting,
                              pulsing, rising)
from kit.rigs.props import BOB, SWAY, pointer, prop, standing
from kit.skeleton import Skeleton, fade, grow, move, skeletons, teamed, turn

CELL = 61
EFFECT_SHEET = "war_effect"

image_files({f"image/{name}.jpg": scenery.landscape(land) for name, land in {
    "war_back": scenery.MEADOW, "war_back_grave": scenery.GRAVEYARD,
    "war_back_desert": scenery.DESERT,
    "war_back_ice": scenery.TUNDRA, "war_back_warter": scenery.SHORE, "back_mine": scenery.QUARRY,
}.items()})


def cell(color, opacity):
    return drawing(border(CELL - 2, CELL - 2, alpha(color, opacity + 0.2), 7, 2,
                          alpha(color, opacity)),
                   size=(CELL, CELL))


frames({
    "war_grid_1": cell(WHITE, 0.14),
    "war_grid_task": cell(GOLD[0], 0.3),
    "war_grid_cover": cell(GREEN[0], 0.5),
    "war_grid_red": cell(RED[0], 0.5),
})
image_files({
    "image/ui_battlerangarrow.png": arrow(126, RED, 90).faded(0.8),
    "image/ui_battlerangarrowgreen.png": arrow(126, GREEN, 90).faded(0.8),
    "image/ui_fakeformation.png": drawing([Stamp(cell(WHITE, 0.2), CELL * (column - 3),
                                                 CELL * (row - 2.5))
                                           for column in range(7) for row in range(6)],
                                          size=(573, 407)),
})


def rocket(fill, scale=0.6):
    """Points up: the game turns it by its heading."""
    return drawing(Stamp(anatomy.rocket(fill), scale=scale, angle=90))


def bolt(tip):
    return drawing(rod("M-18 0 L12 0", middle(LEATHER), 2), Shape("M10 -5 L21 0 L10 5 Z", tip, 1.5),
                   Shape("M-22 -5 L-12 0 L-22 5 Z", BONE, 1.5))


def face(char):
    """Floats above its centre, which the game puts on a fighter's head."""
    return drawing(Stamp(icon(char, 34), 0, -34), size=(38, 106))


def fireball(size, fill):
    return drawing(glow(size, fill), glow(size * 0.7, GOLD), glow(size * 0.4, WHITE))


# Missiles. Arrows point to the right.
frames({
    "shooter_arrow": bolt(STEEL),
    "unit_medusa_arrow_effect": bolt(GREEN),
    "shooter_bullet": orb(11, IRON),
    "shooter_hbullet": orb(16, GOLD),
    "shooter_shit": icon("💩", 22),
    "unit_zombie_weapon": icon("🦴", 28),
    "wall_boombthrow": icon("💣", 26),
    "unit_mask_magicfireball": fireball(40, ORANGE),
    "unit_vikinghammer": anatomy.hammer(STEEL),
    "unit_dknight6_sword1": anatomy.sword(CYAN),
    "light_02": fireball(64, GREEN),
    "unit_goblin_flyrocket": rocket(RED),
    "unit_goblin6_flyrocket2": rocket(BLUE, 0.8),
    "unit_goblin4_flyrocket": rocket(PURPLE),
    "unit_goblin4_flyrocket2": rocket(PURPLE, 0.8),
    "unit_goblin5_flyrocket": rocket(PINK),
    "ui_restraintface": face("😈"),
    "ui_berestraintface": face("😨"),
    "zsp_onospell": icon("🚫", 48),
})
frames({"ui_spelltoa": arrow(40, GREEN, 180), "ui_spelltoe": arrow(40, RED, 180)}, "ui_war")


def hit_spark(width, height, fill, points):
    """Six frames: a star flares, and its pieces scatter."""
    def stage(step):
        flare = Stamp(star((26, 48, 54, 40, 22, 1)[step], fill, points, 0.45), angle=step * 6)
        pieces = [Oval(x, y, 4.4 - step * 0.5, 4.4 - step * 0.5, fill, 0)
                  for x, y in around(points, 10 + step * 3.4, 10)]
        return drawing(pieces, flare, size=(60, 60))

    return flip_book(width, height, 3, [stage(step) for step in range(6)])


frames({
    "sp_seq6_spark": hit_spark(168, 96, STEEL, 4),
    "sp_seq6_blood": hit_spark(168, 96, RED, 5),
    "sp_seq6_heavyblood": hit_spark(172, 116, RED, 8),
    "sp_seq6_blunt_middle": hit_spark(176, 120, GOLD, 6),
    "sp_seq6_heavyblunt": hit_spark(176, 120, ORANGE, 9),
    "sp_seq6_magichit": hit_spark(176, 120, CYAN, 6),
    "sp_seq6_heavymagic": hit_spark(176, 120, PURPLE, 9),
})

# Trails
image_files({
    "image/particle_green.png": glow(11, GREEN), "image/particle_red.png": glow(11, RED),
    "image/particle_yellow.png": glow(11, GOLD),
    "image/particle_sp_blacksmoke.png": glow(11, "#303030"),
    "image/particle_sp_blacksmokewithe.png": glow(11, WHITE),
    "image/battle_soultail.png": glow(32, PURPLE), "image/battle_hpballtail.png": glow(32, RED),
    "image/unit_mask_magicfireball.png": fireball(40, ORANGE),
})
particles("image/particle_masker_fire.plist", "particle_yellow.png", 30, 0.35, (26, 6),
          ("#ffc070", "#ff400000"))
particles("image/particle_masker_arrow.plist", "particle_yellow.png", 24, 0.3, (16, 4),
          (WHITE, "#ffd65e00"))
particles("image/particle_scopeEffect.plist", "particle_yellow.png", 60, 0.6, (30, 8),
          (WHITE, "#8ceaf000"), 40)
particles("image/particle_goblin_flyrocket.plist", "particle_sp_blacksmoke.png", 15, 0.5, (14, 32),
          ("#ffffffc0", "#ffffff00"), rise=40, glowing=False)

BLAST, FLAME, SMOKE = icon("💥", 110, outlined=False), icon("🔥", 30,
                                                           outlined=False), cloud(52, "#f2ece0")
ROCK, SHARD, BUBBLE = icon("🪨", 22), icon("🧊", 20), orb(15, GREEN)
SPARK, HEAL, MANA = sparkle(28, GOLD), sign("plus", 26, "#b6ff8a"), icon("💧", 20)


def ground_ring(fill, width=110):
    return ring(width, fill, width * 0.4)


def ball(*fills, content=None):
    """A pick-up. Every bone from the second on has a picture for each kind."""
    rig = Skeleton(56, 56).bone("bone1", glow(76, GOLD).faded(0.6), at=(0, 26))
    rig.bone("bone2", *(content or potion(44, fill) for fill in fills), at=(0, 26))
    rig.animate("born", 0.5, bone1=POP, bone2=[POP, move((0, 0), (0, 46), (0, 0), (0, 10), (0, 0))])
    rig.animate("stand animation", 1, bone1=BOB, bone2=BOB)
    rig.animate("click", 0.4, bone1=[grow(1, 2.2), fade(1, 0)], bone2=[grow(1, 1.7), fade(1, 0)])
    return rig.animate("gone", 0.3, bone1=SHRINK, bone2=SHRINK)


def frozen():
    """The game shows it at 0.4 of this size around a small troop, and 0.85 around a giant."""
    block = drawing(Box(0, -78, 160, 190, 22, ("#d8f6ffa8", "#5aa9f090"), 6, "#2f6fc0"),
                    stroke("M-52 -100 L-14 -152 M-52 -62 L16 -152", alpha(WHITE, 0.7), 7))
    return prop(block, grounded=False).alias("click_1 click_2", "click")


def pig():
    rig = prop(standing("🐖", 120)).alias("hurt", "click")
    rig.bone("bone3", "sp_pighair1", "sp_pighair2", "sp_piggirl", parent="bone", at=(-32, 88))
    return rig.points("bone4", "eye1", "eye2", "bone9", "bone11", parent="bone")


def damage_number():
    """Its digits are its own, so that they share the other effects' sheet and draw call."""
    digits = [label(str(digit), 30, GOLD) for digit in range(10)]
    rig = Skeleton(90, 40).bone("digits", at=(0, 24))
    for place in range(5):
        rig.bone(f"bone{place + 1}", *digits, parent="digits", at=(-16 + 16 * place, 0))
    return rig.animate("animation", 0.9, **fading(rig),
                       digits=[move({0: (0, 0), 0.25: (6, 30), 1: (12, 46)}),
                               grow({0: 0.6, 0.15: 1.3, 0.3: 1})])


def thought():
    bubble = drawing(Oval(0, -44, 30, 26, PARCHMENT), Oval(-10, -12, 6, 5, PARCHMENT),
                     Oval(-17, -1, 3, 3, PARCHMENT))
    ideas = (potion(36, RED), potion(36, BLUE), icon("📖", 36), icon("🚫", 36), icon("✨", 36))
    rig = Skeleton(64, 72).bone("bone1", bubble, at=(22, 40)).bone("bone2", *ideas, parent="bone1",
                                                                   at=(0, 44))
    rig.animate("born", 1.4, bone1=grow({0: 0.9, 0.1: 1.15, 0.2: 1}))
    return rig.animate("gone", 0.3, bone1=SHRINK)


def comic_words():
    """The last digit but one of an animation's name is the kind of blow that its word is for.

    A word is the picture at its animation's place in the sorted list, which "animation" heads.
    """
    words = (("MISS", WHITE), ("CRIT!", ORANGE), ("ZIP!", GOLD), ("OOF!", GOLD), ("SMASH!", RED),
             ("BOOM!", ORANGE), ("POW!", GOLD), ("TWANG!", GOLD), ("BLOCK", CYAN), ("IMMUNE", CYAN))
    pictures = [label(word, 22, fill) for word, fill in words]
    rig = Skeleton(90, 40).bone("bone1", pictures[0], *pictures, at=(0, 44), angle=10)
    rig.animate("animation", 0.6, bone1=[grow({0: 0.3, 0.2: 1.2, 0.35: 1}), FLASH])
    return rig.alias(" ".join(f"word_{kind}0" for kind in range(10)), "animation")


def restored():
    rig = Skeleton(70, 90).bone("bone1", ground_ring(GOLD)).bone("bone2", at=(0, 50))
    rig.bone("bone3", potion(40, RED), potion(40, BLUE), parent="bone2")
    return rig.animate("animation", 0.9, bone2=move((0, 0), (0, 60)), **fading(rig))


def wall_piece(damage):
    cracks = ("M12 -6 L5 -15 L14 -26", "M-17 -30 L-8 -20 L-13 -6", "M17 -56 L11 -46 L17 -36")

    def paint(fill):
        return drawing(scenery.masonry(42, 74 - 5 * damage, darker(STONE, 0.07 * damage),
                                       damage < 2),
                       [stroke(crack, OUTLINE, 2) for crack in cracks[:damage]],
                       Shape("M-9 -54 L9 -54 L9 -30 L0 -23 L-9 -30 Z", fill, 2))

    return teamed(paint)


def wall():
    rig = prop(*map(wall_piece, range(4)), bone="wall", size=(44, 80), idle=turn(0))
    for bone, char in (("wall_iron", "🛡"), ("wall_green1", "🌿"), ("wall_green2", "🌵"),
                       ("wall_fire", "🔥"),
                       ("wall_boomb", "💣"), ("wall_ice", "🧊")):
        rig.bone(bone, icon(char, 34), parent="wall", at=(-12, 20 if bone == "wall_green1" else 44))
    return rig.animate("behit", 0.25, wall=move((0, 0), (5, 0), (-3, 0), (0, 0)))


def spell_target():
    rig = prop(ground_ring(GOLD, 130), idle=grow(1, 1.08, 1), seconds=0.8, bone="ring",
               grounded=False)
    return rig.points("bone", "bone13", "bone14",
                      "bone15").alias("interrupt", "gone").alias("findtarget", "stand", 0.4)


def unit_halo():
    rig = Skeleton(70, 28)
    for bone, width in (("bone1", 70), ("bone2", 50)):
        rig.bone(bone, ground_ring(GREEN, width), ground_ring(RED, width))
    rig.animate("stand animation", 1.4, bone1=grow(1, 1.12, 1), bone2=fade(0.3, 1, 0.3))
    return rig.animate("otherplayer", 1.4, bone1=fade(0.6, 1, 0.6), bone2=fade(0))


frames({
    "sp_pighair1": anatomy.crest("#d8402f").scaled(0.8), "sp_pighair2": icon("💀", 26),
    "sp_piggirl": icon("🎀", 28),
    "sp_halodouble": ground_ring(GOLD, 70),
}, EFFECT_SHEET)

# The wait overlay throws these too, in any scene.
frames({f"battle_wallpiece{number}": drawing(Box(0, 0, 8 + 2 * number, 9 + number, 2, STONE, 2))
        for number in range(1, 6)}, "ui_camp")

EFFECTS = {
    "buff": rising(SPARK, ground_ring(GOLD)),
    "buff_fire": rising(FLAME.scaled(1.3), width=120, height=80, lift=-20, count=5),
    "buff_poison": rising(BUBBLE.scaled(1.3), width=120, height=80, lift=-20, count=5),
    "critical": burst(BLAST.scaled(0.7), SPARK, 70, 0.45),
    "dropSmoke": burst(ground_ring(WHITE), SMOKE.scaled(0.6), 50, 0.45),
    "dragmulttip": pointer(arrow(36, GOLD, 180)),
    "reduceNumber": damage_number(),
    "explore1": burst(BLAST, SMOKE, 100, 1.1, lift=24),
    "explore2": burst(BLAST, ROCK, 120, 1.1, lift=24),
    "finger": pointer(icon("👇", 52)),
    "frozen": frozen(),
    "herothink": thought(),
    "iceClick": debris([SHARD], "click_1 click_2"),
    "manga": comic_words(),
    "pig": pig(),
    "pigSmoke": burst(cloud(110, "#ffe0ea"), SMOKE, 80, 0.8, lift=34),
    "changeSmoke": burst(cloud(150), SMOKE, 110, 1, lift=50),
    "rbball": ball(RED, BLUE, ORANGE),
    "rbget": restored(),
    "dropball_bomb": ball(IRON, content=icon("💣", 44)),
    "dropball_ice": ball(CYAN, content=orb(44, CYAN, "❄")),
    "dropball_poison": ball(GREEN, content=orb(44, GREEN, "☠")),
    "dropball_addhp": ball(PINK, content=orb(44, PINK, "❤")),
    "dropball_poisonBomb": burst(cloud(130, GREEN), BUBBLE, 110, 0.9),
    "goblinHit": burst(BLAST.scaled(0.6), SMOKE.scaled(0.6), 60, 0.5),
    "goblinBomb": burst(BLAST, FLAME, 110),
    "maskHeal": rising(HEAL, seconds=0.8, names="herogethp animation"),
    "nightmareHit": burst(glow(110, PURPLE), FLAME, 90),
    "orcTransHit": burst(ground_ring(ORANGE, 170), ROCK, 110),
    "orcThrowStoneHit": burst(BLAST, ROCK, 120, lift=20),
    "orcForward": rising(arrow(22, ORANGE), ground_ring(ORANGE)),
    "tauntSelf": burst(ring(130, RED), icon("💢", 26), 110),
    "tauntTarget": pulsing(icon("💢", 34), lift=30),
    "warroar": rising(icon("⚔", 24), ground_ring(RED)),
    "defence": rising(icon("🛡", 24), ground_ring(BLUE)),
    "reduceDP": falling(icon("🛡", 34, "🔻"), glow(60, RED), origin=(0, 90), lands=0.7),
    "deadByexplore": debris([icon("🦴", 22)], "blood_1 blood_2"),
    "elfBlood2MP": rising(MANA, ground_ring(BLUE), names="herotakemp behit"),
    "elfAddHP": rising(HEAL, ground_ring(GREEN, 80), names="born stand animation"),
    "elf_flash": falling(icon("⚡", 110), glow(120, GOLD), 0.6, 0.2, (0, 220)),
    "skyrock": falling(icon("☄", 130), BLAST.scaled(1.5), 2.4, 0.55, (380, 520)),
    "spell": burst(rays(200), SPARK, 150, 1, lift=50),
    "reborn": rising(SPARK, ground_ring(GOLD, 140), 80, 130, 1.3, count=6),
    "stingStab": burst(star(70, STEEL, 4, 0.2), seconds=0.3),
    "stun": orbiting(star(20), star(20, PURPLE), lift=38),
    "wall": debris([f"battle_wallpiece{number}" for number in range(1, 6)], "fly_1 fly_2 fly_3"),
    "moneyLost": debris([icon("🪙", 20)], "fly_2 fly_3"),
    "pvpendfly": rising(icon("👻", 34), height=130, seconds=1.2, count=1),
    "pvpenemyherodead": prop(standing("🪦", 76)),
    "pvpenemyherogetsoul": burst(glow(90, PURPLE), sparkle(24, PURPLE), names="get"),
    "undeadGrave": prop(*(standing(char, 56) for char in "🪦💀🦴🧟"), bone="bone1", seconds=1,
                        idle=grow({0: (1, 0), 0.2: (1, 1.1), 0.8: (1, 1), 1: (1, 0)}),
                        grounded=False),
    # Long enough for the spell book's picture of it, which is taken at 0.77 s.
    "undeadBlood_hit": burst(glow(80, RED), icon("🩸", 20), 70, 1, names="take get"),
    "purge": rising(sparkle(28, CYAN), ground_ring(WHITE)),
    "bramble": rising(icon("🌵", 34), ground_ring(GREEN, 80), height=20, names="growup", lift=10),
    "shield": pulsing(drawing(glow(120, CYAN).faded(0.5), ring(110, CYAN)), seconds=0.6, lift=30),
    "petlaunch": burst(rays(120), icon("🐾", 20), lift=30),
    "starAni": burst(rays(200), star(30), 200, 1, "standplay_2 animation"),
}
skeletons({f"war_effect_{name}": rig for name, rig in EFFECTS.items()}, EFFECT_SHEET)

skeletons({
    "war_bossorge_poison": rising(BUBBLE, ground_ring(GREEN), count=6),
    "war_bossorge_hit": burst(ground_ring(ORANGE, 260), ROCK.scaled(2), 220, names="01"),
    "war_bossoneeye_spell0": falling(icon("🪨", 100), BLAST.scaled(1.5), 2.4, 0.55),
    "war_unit_wall": wall(),
    "war_unit_wallFlag": prop(teamed(lambda fill: scenery.flag(96, fill)), size=(50, 100),
                              idle=SWAY, grounded=False),
    "ui_spell_drag": spell_target(),
    "camp_layout_grave": prop(*(standing(char, size)
                                for char, size in zip("🪦💀🦴🪦🪦", (48, 38, 38, 60, 76)))),
}, EFFECT_SHEET)
skeletons({"map_unithalo": unit_halo()}, "guide_effect")
