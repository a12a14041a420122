"""What the camp's HUD and its information dialog say."""

from kit.data import strings

PAGE_BUTTONS = (
    ("About the barracks", "Recruit", "Transfer troops", "Unlock and upgrade"),
    ("About the pumpkin", "Shop", "Slot machine", "Black market"),
    ("About the smith", "Identify", "Recycle", "Change looks"),
    ("About the tents", "Equipment", "Spells"),
    ("About the league house", "League", "League skills", "League shop"),
)
strings({f"bt_camp_{row}_{index}": text
         for row, texts in enumerate(PAGE_BUTTONS) for index, text in enumerate(texts)})

strings({
    "bt_mine_0": "About this mine", "bt_mine_1": "Look for another", "bt_mine_2": "See the loot",
    "bt_backpack": "Backpack", "bt_petbtn": "Pets", "bt_mail": "Mail", "bt_setting": "Settings",
    "bt_goto_map": "World map", "bt_goto_camp": "Back to camp", "bt_goto_war": "Fight",
    "bt_goto_alliance_war": "League war",
    "view_formation": "Defenders", "edit_formation": "Arrange the defenders",

    "backpack": "Backpack",
    "no_signature": "Just passing through!",
    "map_valid_false": "That map has closed. Choose another.",
    "apply_for_league_war": "Your league has not signed up for a war yet.",
    "is_matching": "An opponent is still being found for your league.",
    "not_in_league": "You are not in a league.",

    "not_join_or_create_league": "Join or found a league first.",
    "league_soldier_reach_limit": "You have no room for more league troops.",
    "cooldwon": "Ask again",
    "use_zeus_to_cooldown": "Pay to skip the wait?",

    "search_mine_will_change_owner": "You will give this mine up if you look for another. Go on?",
    "comfire_search_mine": "Look for another mine?",
    "no_pet_to_war": "None of your pets is free to take a mine.",
    "less_than_30_mins": "A mine is safe for 30 minutes after it is taken.",
})

TOPICS = {
    "barracks_info": ("Barracks", "Your soldiers are trained here. Each gate has a queue of its own, "
                      "and the drill goes on while you are away."),
    "barracks_train": ("Recruiting", "Pay coins to train soldiers. When they are ready they march to "
                       "the tents, for as long as your army has room."),
    "barracks_transfer": ("Transfer", "Your army fields one class of each troop family. Transfer a "
                          "family to have all of its soldiers take up another class."),
    "barracks_unlocker": ("Unlock and upgrade", "New classes can be unlocked as your hero grows, and "
                          "those you have made stronger. One upgrade runs at a time."),
    "pumpkin_info": ("The pumpkin", "He keeps the camp's books and pays your salary. Tap him when he "
                     "holds up a purse. His fair grows as you clear maps."),
    "pumpkin_store": ("Shop", "Coins, gems and supplies for the road."),
    "pumpkin_slot": ("Slot machine", "Pull the handle for equipment and other prizes. Every so often "
                     "a spin is free."),
    "pumpkin_refresh_shop": ("Black market", "A few rare pieces at a time. Have the stock changed if "
                             "nothing suits you."),
    "blacksmith_info": ("The smith", "He knows what any piece of equipment is worth. His smithy grows "
                        "with every work slot that you open."),
    "blacksmith_identify": ("Identify", "Equipment that you find must be identified before it can be "
                            "worn. Leave it with the smith and come back for it."),
    "army_info": ("The tents", "Your hero and army rest by the fire. Soldiers who wait here go with "
                  "you when you set out for the world map."),
    "army_equip": ("Equipment", "Choose what your hero wears, and upgrade it."),
    "army_spell": ("Spells", "Learn and upgrade spells, and choose which to take into battle."),
    "union_info": ("League house", "The members of a league lend each other troops, share skills and "
                   "go to war together."),
    "union_reinforce": ("Your league", "Find a league or found one, and ask its members for troops."),
    "union_manager": ("League skills", "Give coins to raise the skills that help every member."),
    "union_armyinfo": ("League shop", "Goods that only the members of a league can buy."),
    "mine_search": ("Searching", "Leave this mine and look for another. The price rises with each "
                    "search of the day."),
    "mine_robbed": ("Loot", "See what you would carry off by taking this mine from its owner."),
}
for name, (title, description) in TOPICS.items():
    strings({f"ci_{name}_title": title, f"ci_{name}_descr": description})

strings({
    "recycle": "Recycle",
    "ci_blacksmith_recycle_descr": "The smith breaks down equipment that you no longer need, and "
                                   "hands you what can be used again.",
    "Migration": "Change looks",
    "migration_descr": "Give a piece of equipment the look of another. Its powers stay as they are.",
})

MINES = (("Bone pit", "pet food"), ("Silver mine", "coins"), ("Crystal mine", "crystals"),
         ("Battlefield", "fragments"), ("Potion spring", "potions"), ("Gem mine", "gems"))
for kind, (name, product) in enumerate(MINES):
    strings({f"mine_type_{kind}": name,
             f"mine_type_{kind}_des": f"A pet that holds this site gathers {product} until it runs "
                                      "dry. Guard it well: other players may attack."})
