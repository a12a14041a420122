"""What the battle screens say."""

from kit.data import strings

# Before the fight
strings({
    "hero_leadpower_tip": "Leadership",
    "unit_population_max": "Your hero cannot lead any more troops.",
    "fight_buyunit_coin": "You need more coins to hire this troop.",
    "change_player": "Next opponent",
    "win": "Win",
    "lose": "Lose",
    "mine_fightplayer_rewards": "Plunder",
    "pvp_setlayout": "Draw up the army that defends you while you are away.",

    "fight_enemey_berestraint": "Strong against",
    "fight_enemey_restraint": "Weak against",
    "fight_lock_info": " is its unlock level",
    "new_monster_info": " (monster)",
    "hero_attack_sword_tip": "Attacks with a blade",
    "hero_attack_explode_tip": "Attacks with blasts",
    "hero_attack_energy_tip": "Attacks with energy",
    "hero_defence_fur_tip": "Protected by hide",
    "hero_defence_metal_tip": "Protected by metal",
    "hero_defence_element_tip": "Protected by the elements",

    "layout_save_title": "Formations",
    "layout_name": "Name:",
    "layout_newformation": "New formation",
    "layout_notformation": "Nothing is saved here yet.",
    "layout_load": "Load",
    "layout_save": "Save",
    "layout_cover_overwriteTitle": "Replace",
    "layout_cover_content": "Replace this formation with the army on the field?",
    "layout_formation_name": "Name this formation",
    "layout_name_empty": "The formation needs a name.",
})

# During it
strings({
    "creeps": "Monsters",
    "fight_nozeus_useitem": "You cannot afford another potion.",
    "war_autofight_closed": "Auto: off",
    "war_autofight_open": "Auto: on",
    "war_autofight_tip": "Clear this map first, and your hero will fight it unaided.",
    "war_star_tip": "Stars",
    "war_star_tip_1": "A star for your army!",
    "war_star_tip_2": "Another feat, another star!",
    "war_star_tip_3": "A star for the victor!",
})

# After it
strings({
    "war_reward": "Rewards",
    "war_lose": "Losses",
    "war_advice": "Advice",
    "war_no_solider_lose": "Everybody came back alive.",
    "war_no_lose_simufight": "Nobody falls in a practice fight.",
    "no_war_lose": "No spoils this time.",
    "mine_won_no_spoils": "The mine is yours now: collect what it yields.",
    "need_reforce_hero_solider": "Grow stronger, and try again",
    "strength_hero": "Equip your hero",
    "recruit_strong_solider": "Train better troops",
    "change_formation": "Change formation",
    "battle_performance": "Performance",
    "battle_performance_desc": "The more harm you do to the enemy's army, the more pumpkins you earn.",

    "revive_title": "Revive",
    "revive_content": "Bring back all who fell in this battle?",
    "war_revive_ok": "The fallen are back on their feet.",
    "recruit_title": "Recruit",
    "recruit_content": "Train new troops in the place of the fallen?",
    "war_recruit_ok": "The barracks are training their replacements.",
    "fight_pvpretry_coin": "You need more coins to try again.",

    "legend_fragment_title": "Legend fragment",
    "legend_fragment_dis": "Collect enough of them to forge a legendary piece.",
    "fight_equip_title": "Equipment",
    "fight_equip_dis": "The smith can tell you what it is worth.",
    "_exp": "Experience",
    "_exp_dis": "Raises your hero's level.",
    "_pet_exp": "Pet experience",
    "_pet_exp_dis": "Raises the level of the pet that fought beside you.",
    "coins_desc": "They pay for troops, spells and the smith's work.",
})
