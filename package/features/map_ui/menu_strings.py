"""What the world map's menu, its tools and its dialogs say."""

from kit.data import strings

# Buttons
strings({
    "bt_league_info": "League war", "bt_map_bag": "Map tools", "bt_minimap": "Map",
    "bt_camp_3_1": "Equipment",
    "bt_camp_3_2": "Spells"})

# Tools
strings({
    "NO_Tools_Available": "You have no tools that work here.",
    "Info_Scope": "Drag the spyglass onto the fog to lift it.",
    "Info_Bomb1": "Drag the bolt onto an enemy to wound it.",
    "Info_Bomb2": "Drag the storm onto an enemy to wound it badly.",
    "Info_Bomb3": "Drag the bomb onto an enemy to destroy it.",
    "Info_SuperBomb": "Take cover! Every enemy in sight is under fire.",
    "Info_Map_Stealth": "You are invisible, and enemies let you pass.\nTime left: %s",
    "unavailable_forMapInvisible_before10": "This potion is too strong for a hero below level 10.",
    "no_tomb": "You have not fallen on this map."})

# Action points
strings({
    "move_points": "Action points",
    "move_points_desc": "Walking and fighting use them up. They come back with time, and twice as "
                        "fast where your hero can rest.",
    "power_tip": "Less than %s of your action points are left. Rest a while, or tap the boots.",
    "purchase_power_title": "Action points",
    "purchase_power_full1": "Your hero is fully rested.",
    "purchase_power_full2": "Come back when you have walked a while.",
    "purchase_power_content1": "Restore %d action points at once?",
    "purchase_power_content2": "Refills left today: %d",
    "shared_to_add": "Invite",
    "share_to_add_desc": "Once a day, inviting friends brings 50 points for free.",
    "have_healer": "You have",
    "healer_description": "Healers restore action points. You get them as rewards, and from players "
                          "who share theirs in the chat."})

# Blessings
strings({"ads_buff_title": "A blessing!", "ads_buff_claim": "Take it", "ads_buff_double": "Double it"})

# Stories and levels
strings({
    "map_dialog_head_3": "The Smith",
    "level_up": "You have reached level %d!",
    "populationUp": "Army size", "coinUp": "Coin limit", "allianceUp": "League troops",
    "salaryUp": "Daily wages",
    "no_army_skill_show": "More spells and troops await at higher levels.",
    "next_lvl_unlock": "At the next level", "unlockSkill": "New spell", "unlockAmy": "New troops",
    "now_is_on_your_service": "These troops are now at your service!",
    "unlock_the_army_from_barrack": "Unlock them in your barracks to train more.",
    "daily_reward_soldier_overflow": "Your army has no room for all of these troops."})

# The league war's score
strings({"attack_cout": "Attacks", "no_join_war": "You are not in this war",
         "wait_war_begin": "Waiting for the war to begin"})

# Changing maps
strings({"common_map_change_tip": "You have not finished your last map. If you start another, your "
                                  "progress there is lost.",
         "old_map": "Last map", "new_map": "New map"})

# A full bag
strings({"package_arrange_title": "No room", "package_arrange": "Make room", "package_sell": "Sell",
         "package_full_need_arrange": "Items that do not fit into your backpack: %d",
         "The_package_upper_limit": "%s: you cannot carry any more.\n",
         "auto_sell_current_item": "All shown, the spare %s too, is sold for:"})
