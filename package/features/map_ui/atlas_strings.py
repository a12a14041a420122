"""The texts of the mini map, and of the dialogs about missions and finds."""

from features.config.battle_tables import BOSSES
from kit.data import strings

# The mini map
strings({
    "teleport_tips": "Tap the gate to which you want to travel.",
    "_attack": "Attack",
    "guide_select_nextmap": "Our road leads onwards! Choose the map that has just opened.",
    "map_open_when": "This opens when you have won map %s.",
    "clear_map3_can_enter": "This opens when you have won the Black Forge.",
    "you_haved_in_this_map": "You are on this map already.",
})

# Its left page
strings({
    "level_advice": "Levels %d-%d",
    "main_objective": "Main goal",
    "assit_objectives": "Star missions",
    "coming_soon": "Coming soon",

    "Map2000_title": "The Arena",
    "Map2000_des": "Champions of every land wait in the sand. Fight your way through all of them with the army "
                   "that you bring, and keep what they leave behind.",
    "arena_title": "To be won here:",
    "large_coin": "Heaps of coins",
    "large_soldier_soul": "Souls to train your troops",
    "large_equip": "Fine equipment",
    "large_box": "Treasure chests",

    "Map4000_title": "Hall of Tyrants",
    "Map4000_des": "The lords whom you have beaten rise again, stronger after every defeat. They alone carry the "
                   "fragments of legendary equipment.",
    "boss_drop_info": "What they drop",

    "Map6000_title": "League War",
    "Map6000_des": "Two leagues face each other, camp against camp. Choose your targets well: each member has "
                   "only two attacks.",
})

strings({f"{class_id}_drops_info": "Legend fragments, gems and spell souls" for class_id in BOSSES})

# Rewards
strings({
    "map_soldier_name": "Soldiers",
    "map_soldier_dis": "They join your army.",
})

# Targets and results
strings({
    "ss_destroy_camp": "Storm the Camp",
    "ss_destroy_camp_ps": "Find the enemy's camp, and defeat the army that holds it.",
    "ss_find_tool": "Find the Treasure",
    "ss_find_tool_ps": "It lies hidden somewhere on this map. Search every road.",
    "ss_destroy_army": "Rout the Army",
    "ss_destroy_army_ps": "Leave no enemy standing on this map.\nCamps taken: %d of %d",
    "ss_destroy_boss": "Slay the Tyrant",
    "ss_destroy_boss_ps": "A mighty foe rules this land. Find the lair, and end that rule.",
    "ss_weekly_fight": "Win the Arena",
    "ss_weekly_fight_ps": "Defeat every champion, one after another.",
    "map_result_title": "Map Cleared!",
    "map_result_reward": "Your reward",
    "map_task_rewarded": "You have earned this star before.",
})

# Finds and task givers
strings({
    "soilder_found": "Soldiers Found",
    "gettool_title": "Item Found",
    "getaim_title": "Treasure Found",
    "getequip_title": "Equipment Found",
    "pet_soilder_found": "Your pet has tracked down these soldiers, and they join your army.",
    "get_used_descr": "It is in your bag, ready for when you need it.",
    "get_treasure_descr": "Open it in your backpack to see what it holds.",
    "need_to_identify": "The blacksmith in your camp must identify it before you can wear it.",
    "go_camp_to_equip": "Open your hero's equipment to put it on.",
    "spell_scroll_desce": "A scroll casts its spell once in a battle, without mana.",

    "pumpkin_task": "A Challenge",
    "task_title": "Story",
    "task_target": "Goal",
    "task_reward": "Reward",
    "start_task": "Start",
})
