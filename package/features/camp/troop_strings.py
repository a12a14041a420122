"""The texts of the troop screens."""

from kit.data import strings

# Recruiting
strings({
    "ci_barracks_info_title": "Barracks",
    "coming_soon": "Coming soon",
    "hold_touch_last": "Hold a card to keep recruiting.",
    "troops_amy": "Your army",
    "no_troops_amy": "No soldiers yet. Tap a card to recruit one.",
    "need_all_time": "All trained in",
    "recruit_finish": "Finish",
    "speedup": "Speed up",
    "use_zeus_to_speedup": "Finish this at once?",
    "lack_of_zeus_when_speedup": "You have too few diamonds to finish this queue.",
    "unlock_quene": "Another queue",
    "use_zeus_to_unlock_queue": "Open another queue? All queues train at the same time.",
    "lack_of_zeus_when_unlock_queue": "You have too few diamonds to open a queue.",
    "popu_beyond_max": "The camp is full",
    "popu_beyond_max_dis": "There is no room for this soldier. Pitch more tents?",
    "improve_max_limit": "Expand",
    "you_get_popu_limit": "Your camp has room for %d more population.",
    "population_limit_reached": "The camp is full, and cannot grow any further.",
})

# A class's numbers
strings({
    "cover_space": "Size", "popu_space": "Population", "recruit_cost": "Cost", "recruit_time": "Training",
    "heal_up": "Heal",
    "_hp": "Health", "hp_desc": "How much harm a fighter can take before falling.",
    "unit_heal_dis": "Each spell restores %d health to the friend just ahead.",
    "unit_speed_dis": "The friend just ahead attacks %d%% faster.",
    "_sword": "Blade attack", "sword_des": "Deals %d damage a second. Blades cut best through fur.",
    "_explosion": "Blast attack", "explosion_desc": "Deals %d damage a second. Blasts do most against metal.",
    "_energy": "Energy attack", "energy_desc": "Deals %d damage a second. Energy tears through elementals.",
    "_flesh": "Fur defence", "flesh_desc": "Wards off %.0f%% of all damage. Fur is weakest against blades.",
    "_metal": "Metal defence", "metal_desc": "Wards off %.0f%% of all damage. Metal is weakest against blasts.",
    "_element": "Elemental defence",
    "element_desc": "Wards off %.0f%% of all damage. Elementals are weakest against energy.",
    "_speed": "Speed", "speed_desc": "How fast a fighter crosses the battlefield.",
    "_warrior_pop": "Population",
    "warrior_pop_des": "The room that soldiers take in your camp. It grows with your hero's level.",
    "_space": "Size", "space_desc": "The columns and rows that a fighter takes up on the battlefield.",
    "_range": "Range", "range_desc": "How many cells ahead a fighter can strike.",
    "_summonTime": "Training time", "summonTime_desc": "How long the barracks take to train one soldier.",
    "_summonCost": "Recruiting cost", "summonCost_desc": "The coins that one soldier costs.",
})

# Unlocking and upgrading
strings({
    "unlock_update_unit": "Troop training",
    "unlock_new_unit": "Unlock and upgrade",
    "unit_topmost": "Top level", "blocked": "Blocked", "locked": "Locked",
    "unlock_unit": "Unlock %s",
    "unit_unlock_start": "Unlock", "unit_upgrade_start": "Upgrade",
    "force_unlock": "Unlock now", "force_upgrade": "Upgrade now",
    "speedup_upgrade_unlock_now": "Finish now",
    "upgrade_unlock_time": "Time left",
    "fodder_num": "Your soldier souls",
    "upgrade_curent_xx_unit_first": "Wait until the %s has finished training.",
    "xx_unit_is_topmost": "The %s has nothing left to learn.",
    "upgrade_xx_unit_to_yy": "First raise the %s to level %d.",
    "upgrade_need_hero_to_yy": "Your hero must reach level %d, unless you pay in diamonds.",
    "unlock_update_unit_confirm": "Begin training the %s?",
    "use_zeus_unlock_update_unit_confirm": "Train the %s ahead of time, for diamonds?",
    "speedup_unlock_update_unit_confirm": "Finish training the %s right now?",
    "unit_upgrade_duh_1": "I feel stronger already!",
    "unit_upgrade_duh_2": "Point me at the enemy.",
    "unit_upgrade_duh_3": "Does this come with more pay?",
    "unit_upgrade_duh_4": "That training dummy never stood a chance.",
    "unit_upgrade_duh_5": "Wait until they hear of this at home!",
    "unit_upgrade_duh_6": "So that is the end you hold it by.",
})

# Transferring
strings({
    "unit_transfer": "Transfer",
    "unit_transfer_cost": "Transfer for",
    "no_transfer_unit": "These troops cannot become anything else yet.",
    "transfer_complete": "Done",
    "unlock_unit_need_level": "This class can be unlocked at hero level %d.",
    "you_need_to_unlock": "Unlock this class first.",
    "current_unit_type": "Your army fields this class now.",
    "transfer_unit_confirm": "Retrain every %s as a %s?",
})

# Where materials come from: name, use and source, by item type.
MATERIALS = {
    1901: ("Soldier souls", "They raise your troops to their higher levels.",
           "Win them by raiding other players' camps."),
    1905: ("Skill souls", "They raise your hero's spells to their higher levels.",
           "The bosses of the boss rush drop them."),
    1902: ("Materials", "The blacksmith improves your equipment with them.",
           "Break down equipment that you no longer need."),
    1903: ("Core materials", "The finest equipment needs them to improve.",
           "Break down rare equipment that you no longer need."),
    1951: ("Legend fragments", "Enough of them make up a piece of a legendary suit.",
           "Bosses drop them in the boss rush, and the black market sells a few."),
    1906: ("Pet food", "A well-fed pet learns and improves its skills.", "Send your pets to dig in the mines."),
}

for item, (name, use, source) in MATERIALS.items():
    strings({f"{item}_title": name, f"{item}_useful": use, f"{item}_get_way": source})

strings({
    "get_way_title": "Where to find them",
    "getnow": "Go there now",
    "open_win_map_4": "Clear map 4 before you raid other players.",
    "failed_soul_tip": "Finish this battle first.",
    "have_been_bossrush_map": "You are in the boss rush already.",
    "mine_locked_before_you_win_map7": "Clear map 7 to open the mines.",
    "had_got_this_suit": "You own this suit already.",
})
