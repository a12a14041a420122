"""The name and the description of each kind of daily task and of growth task."""

from kit.data import strings

DAILY = {
    "win_in_pve": ("Good Hunting", "Win %d fights on the map"),
    "clear_map": ("Land Grab", "Clear %d maps"),
    "find_restzone": ("A Quiet Spot", "Rest at %d campfires"),
    "kill_npc": ("Rivals", "Defeat %d wandering heroes"),
    "use_spell": ("Spell Practice", "Cast %d spells"),
    "get_money": ("A Day's Wages", "Earn %d coins"),
    "get_zeus": ("Something Shiny", "Earn %d gems"),
    "get_medal": ("For Valour", "Win %d medals"),
    "get_equip": ("New Gear", "Get %d pieces of equipment"),
    "steel_money": ("Light Fingers", "Plunder %d coins"),
    "kill_hero_0_wpve": ("Rest in Peace", "Defeat %d undead heroes"),
    "kill_hero_1_wpve": ("Orc Hunt", "Defeat %d orc heroes"),
    "kill_hero_2_wpve": ("Elf Hunt", "Defeat %d elf heroes"),
    "donate_soldier": ("Reinforcements", "Send %d units to your league"),
    "slot_times": ("Feeling Lucky", "Spin the slot machine %d times"),
    "global_times": ("Town Crier", "Speak %d times in the world chat"),
    "identify_times": ("Appraisal", "Identify %d pieces of equipment"),
    "recruit": ("Fresh Faces", "Recruit %d units"),
    "donate": ("For the Cause", "Donate to your league %d times"),
    "compose": ("Gem Cutter", "Combine gems %d times"),
    "recruit_boost": ("Double Time", "Speed up recruiting %d times"),
    "use_hp": ("Patched Up", "Drink %d health potions"),
    "use_mp": ("Clear Head", "Drink %d mana potions"),
    "use_map_bomb": ("Fire in the Hole", "Use %d bombs on the map"),
    "exchange_money": ("Money Changer", "Buy coins %d times"),
    "use_action_point": ("On the Road", "Spend %d action points"),
    "compose_crystal": ("Crystal Clear", "Combine crystals %d times"),
    "dismantle_equip": ("Spare Parts", "Dismantle %d pieces of equipment"),
    "level_up_equip": ("A Keener Edge", "Upgrade equipment %d times"),
    "level_up_soldier": ("Drill Sergeant", "Upgrade troops %d times"),
    "level_up_spell": ("Night Studies", "Upgrade spells %d times"),
    "level_up_pet": ("Good Boy", "Level up pets %d times"),
    "enter_arena": ("Into the Arena", "Enter the arena %d times"),
    "enter_boss_rush": ("Giant Trouble", "Enter the boss rush %d times"),
    "rob_mine": ("Claim Jumper", "Rob %d mines"),
    "get_league_contrib": ("Team Player", "Earn %d league contribution"),
}

GROWTH = {
    "get_equip_level": ("Well Equipped", "Own %d pieces of equipment of level %d"),
    "get_equip_color": ("Fine Taste", "Own %d pieces of %s equipment"),
    "get_gem": ("Jeweller", "Own a gem of grade %d"),
    "get_crystal": ("Crystal Keeper", "Own a crystal of grade %d"),
    "upgrade_soldier": ("Seasoned Troops", "Train %d kinds of troops to level %d"),
    "upgrade_spell": ("Scholar", "Raise %d spells to level %d"),
    "upgrade_pet_skill": ("New Tricks", "Raise %d pet skills to level %d"),
    "win_in_arena": ("Crowd Pleaser", "Win %d fights in the arena"),
    "win_in_bossrush": ("Giant Slayer", "Beat stage %d of the boss rush"),
    "clear_map": ("Onwards", "Clear map %d"),
    "pvp_reach_group": ("Climbing the Ranks", "Reach the %s division"),
    "own_pet": ("Animal Friend", "Own %d pets"),
    "pet_level": ("Beast Master", "Raise %d pets to level %d"),
}

for prefix, texts in (("daily_task", DAILY), ("growth_task", GROWTH)):
    for key, (name, description) in texts.items():
        strings({f"{prefix}_{key}": name, f"{prefix}_describe_{key}": description})

strings({color: color for color in ("white", "green", "blue", "gold", "purple", "red")})
