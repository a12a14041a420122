"""Each troop's and monster's skill, and advice on using it."""

from features.config._units import UNITS
from kit.data import strings

SKILLS = {
    "orge_none": "Big Club: a blast attack, at its best against metal.",
    "orge_steal": "Light Fingers: a blow may shake coins out of its target.",
    "orge_shield": "Barn Door: has a chance to block a blade attack.",
    "orge_claw": "Frenzy: now and then attacks at double speed for a while.",
    "orge_rogue": "Highway Robbery: blows often shake out a handful of coins.",
    "orge_hammer": "Parry: has a high chance to block a blade attack.",
    "pikeman_none": "Hold the Line: metal armour blunts the enemy's blades.",
    "pikeman_shield": "Shield Wall: has a chance to block a blast attack.",
    "pikeman_sting": "Long Thrust: also strikes the foe behind his target.",
    "pikeman_royal": "Second Wind: regains health during the fight.",
    "pikeman_armor": "Iron Hide: has a high chance to block a blast attack.",
    "pikeman_pike": "Skewer: a mighty thrust through two foes in a row.",
    "shooter_none": "Volley: attacks from four cells away.",
    "shooter_sting": "Piercing Bolt: passes through up to three foes.",
    "shooter_arrow": "Split Shot: hits up to three foes with each attack.",
    "shooter_shit": "Mud Pie: slows the target's march and its attacks.",
    "shooter_handgun": "Powder Shot: has a chance to explode on impact.",
    "shooter_poison": "Venom: drains a share of the target's health over time.",
    "mask_none": "Spirit Fire: an energy attack from three cells away.",
    "mask_heal": "Mend: restores health instead of attacking.",
    "mask_speed": "Hex: lowers the target's defence for a while.",
    "mask_timer": "War Drum: raises a friend's attack speed instead of attacking.",
    "mask_saga": "Great Mend: restores much health instead of attacking.",
    "mask_master": "Ruin: greatly lowers the target's defence for a while.",
    "goblin_none": "Lob: a heavy blast attack from far behind the line.",
    "goblin_multi": "Cluster: each bomb breaks into three.",
    "goblin_crazy": "Last Laugh: throws one more bomb when he falls.",
    "goblin_nipple": "Sticky Bombs: they cling to a foe, and the fourth ignites them.",
    "goblin_incisor": "Grenade: has a chance to blast all around the target.",
    "goblin_missile": "Firework: rockets split, and leave their targets burning.",
    "knight_none": "Gallop: reaches the enemy before anyone else.",
    "knight_dizzy": "Ringing Blow: has a chance to stun the target.",
    "knight_shield": "Charge: begins the fight with a dash at the enemy.",
    "knight_storm": "Twin Axes: has a chance to throw a second axe.",
    "knight_blade": "Deadly Charge: his opening dash may slay at a stroke.",
    "knight_barbarian": "Skull Cracker: has a high chance of a long stun.",
    "nightmare_none": "Fire Breath: burns every foe in front of it.",
    "kirin_none": "Trample: each attack hits several foes.",
    "viking_none": "Great Axe: a very heavy blade attack from a distance.",
    "anubis_none": "Grave Touch: a heavy energy attack.",
    "anubis_lv1": "Soul Harvest: hits several foes and heals by the harm done.",
    "bear_none": "Swipe: hits every foe in reach.",
    "spider_none": "Creeping Venom: repeated bites poison the target.",
    "snowman_none": "Numbing Cold: repeated blows freeze the target.",
    "skull_none": "Rusty Blade: a plain blade attack.",
    "zombie_none": "Boomerang Bone: hits every foe in its path.",
    "conjure1_none": "Borrowed Time: fights until the spell runs out.",
    "conjure2_none": "Borrowed Time: shoots until the spell runs out.",
}

# By family.
TIPS = {
    "orge": "Tip: put ogres in front, facing pikemen and knights.",
    "pikeman": "Tip: a row of these keeps your archers alive.",
    "shooter": "Tip: they fall quickly in close combat, so shield them well.",
    "mask": "Tip: place them right behind a sturdy friend.",
    "goblin": "Tip: slow to reload, so give them a front line that lasts.",
    "knight": "Tip: send them down the rows where the enemy is thin.",
    "nightmare": "Tip: best against tightly packed soldiers.",
    "kirin": "Tip: it can hold two rows by itself.",
    "viking": "Tip: aim him at the biggest thing on the field.",
}
MONSTER_TIP = "Tip: match your attack to its kind of defence."

for unit in UNITS.values():
    strings({f"{unit.name}_spell": SKILLS[unit.name],
             f"{unit.name}_tips": TIPS.get(unit.name.split("_")[0], MONSTER_TIP)})
