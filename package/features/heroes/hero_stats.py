"""The hero's numbers: the five main rows and the list of the finer ones, with their explanations."""

from kit.data import strings
from kit.layout import area, row, shared

shared(row(area("property"), area("value", 130), name="hero_info_item", width=360, height=40,
           gap=6, pad=(2, 14)))

strings({
    "hero_infomation": "Hero details",
    "_mp": "Mana", "mp_desc": "What the hero's spells draw on. It refills slowly during a battle.",
})

# The finer numbers. The unit in a name moves to the value's side of the row.
DETAILS = {
    "hp_plus": ("Health %d", "How much harm the hero can take."),
    "mp_plus": ("Mana %d", "What the hero's spells draw on."),
    "attack_plus": ("Attack %d", "The harm of each of the hero's blows."),
    "defence_plus": ("Defence %d", "What wards off the harm of blows."),
    "leader_plus": ("Leadership %d", "How many more troops the hero leads."),
    "thorns_plus": ("Thorns %d", "The harm that those who strike the hero take."),
    "addHPLimit_plus": ("Troops' health %d%%", "How much more health every troop has."),
    "reduce_cd_point_plus": ("Spell recharge %d%%", "How much sooner the spells are ready again."),
    "attack_speed_plus": ("Attack speed %0.1f%%", "How much faster than usual the hero strikes."),
    "move_speed_plus": ("Move speed", "How fast the hero crosses the battlefield."),
    "energy_resistance_plus": ("Energy resistance %0.1f%%",
                               "How much less harm energy attacks do to the hero."),
    "explosion_resistance_plus": ("Blast resistance %0.1f%%",
                                  "How much less harm blasts do to the hero."),
    "sword_resistance_plus": ("Blade resistance %0.1f%%",
                              "How much less harm blades do to the hero."),
    "critical_srike_plus": ("Critical chance %0.1f%%",
                            "The chance that a blow lands as a critical strike."),
    "critical_srike_point_plus": ("Critical damage %d",
                                  "What a critical strike adds to the blow's damage."),
    "attack_range_plus": ("Reach", "How many cells further the hero's attacks reach."),
    "frozen_plus": ("Frost %d", "How long each blow slows the target."),
    "dizziness_plus": ("Stun %d", "How long each blow stuns the target."),
    "poisoning_plus": ("Poison %d", "The poison that each blow leaves in the target."),
    "poisoning_point_plus": ("Poison damage %d", "The harm that the poison does each second."),
    "burning_plus": ("Fire %d", "The flames that each blow sets on the target."),
    "burning_point_plus": ("Fire damage %d", "The harm that the flames do each second."),
    "seize_hp_plus": ("Life steal %d", "The health that each blow takes from the target."),
    "seize_hp_point_plus": ("Life steal bonus %d", "More health taken with each blow."),
    "seize_mp_plus": ("Mana steal %d", "The mana that each blow takes from the target."),
    "corrosion_plus": ("Corrosion %d", "The defence that each blow strips from the target."),
    "regenerate_hp_plus": ("Regeneration %d", "The health that the hero regains each second."),
    "splash_damage_plus": ("Splash damage %d%%",
                           "The share of each blow that also hits those around the target."),
    "gain_money_plus": ("Coin steal %d", "The coins that a blow may take from the enemy."),
    "defence_nearby_plus": ("Guarding aura %d%%",
                            "The share of blows that troops near the hero block."),
    "attack_nearby_plus": ("Bracing aura %d%%",
                           "The share of stuns that troops near the hero shake off."),
    "regenerate_hp_nearby_plus": ("Soothing aura %d",
                                  "The health that troops near the hero regain each second."),
    "seize_hp_nearby_plus": ("Hungry aura %d",
                             "The health that troops near the hero drain with each blow."),
    "attack_speed_nearby_plus": ("Rousing aura %d%%",
                                 "How much faster troops near the hero strike."),
    "move_speed_nearby_plus": ("Urgent aura %d%%", "How much faster troops near the hero move."),
    "reduce_attack_nearby_plus": ("Chilling aura %d",
                                  "The attack that foes near the hero lose."),
    "reduce_defence_nearby_plus": ("Rotting aura %d",
                                   "The defence that foes near the hero lose."),
    "reduce_attack_speed_nearby_plus": ("Dreadful aura %d%%",
                                        "How much slower foes near the hero strike."),
    "fur_damage_plus": ("Damage to fur %0.1f%%", "Extra harm dealt to fighters clad in fur."),
    "metal_damage_plus": ("Damage to metal %0.1f%%", "Extra harm dealt to fighters in metal."),
    "element_damage_plus": ("Damage to elementals %0.1f%%",
                            "Extra harm dealt to elemental fighters."),
}

strings({f"heroinfo_{name}": text for name, (text, _) in DETAILS.items()}
        | {f"heroinfo_{name}_dis": desc for name, (_, desc) in DETAILS.items()})
