"""The achievements: a description, three names and three targets for each."""

from kit.data import strings, table

REWARDS = ({"zeus": 5, "point": 10}, {"zeus": 20, "point": 20}, {"zeus": 80, "point": 50})

# In the order of their types. A tuple of descriptions has one for each level.
ACHIEVEMENTS = (
    ("Defeat %d enemy units", ("Skirmisher", "Line Breaker", "Scourge of Armies"), (100, 2000, 30000)),
    ("Defeat %d enemy heroes", ("Challenger", "Duellist", "Bane of Heroes"), (5, 100, 1000)),
    ("Reach hero level %d", ("Squire", "Captain", "Warlord"), (10, 25, 45)),
    ("Hold %d medals", ("Decorated", "Renowned", "Legendary"), (200, 1200, 3000)),
    ("Finish %d campaign tasks", ("Helping Hand", "Troubleshooter", "Pumpkin's Pride"), (2, 6, 12)),
    ("Clear %d maps", ("Wanderer", "Pathfinder", "Conqueror"), (3, 8, 14)),
    ("Earn %d coins", ("Full Purse", "Strongbox", "Dragon's Hoard"), (20000, 500000, 10000000)),
    ("Find %d pieces of equipment", ("Scavenger", "Collector", "Quartermaster"), (10, 100, 1000)),
    ("Have the blacksmith finish %d jobs", ("Customer", "Regular", "Patron of the Forge"), (5, 50, 500)),
    ("Upgrade spells %d times", ("Apprentice", "Adept", "Archmage"), (3, 20, 60)),
    ("Win %d fights against players", ("Raider", "Marauder", "Terror of the Hollow"), (5, 100, 1000)),
    ("Plunder %d coins", ("Pickpocket", "Highwayman", "Robber Baron"), (5000, 100000, 2000000)),
    ("Repel %d attacks on your camp", ("Watchman", "Warden", "Unbroken Wall"), (3, 30, 300)),
    ("Bring home %d coins from raids", ("Opportunist", "Gambler", "High Roller"), (5000, 100000, 2000000)),
    (("Join a league", "Hold an office in your league", "Hold an office in a ranked league"),
     ("Comrade", "Officer", "Standard Bearer"), (1, 2, 3)),
    ("Collect your salary %d times", ("Payday", "On the Payroll", "Old Hand"), (5, 60, 365)),
    ("Drink %d potions", ("First Sip", "Thirsty", "Bottomless"), (10, 100, 1000)),
    ("Find %d pieces of purple equipment", ("Lucky Find", "Connoisseur", "Royal Wardrobe"), (2, 15, 100)),
    ("Add %d slots to your bag", ("Deep Pockets", "Pack Mule", "Travelling Warehouse"), (5, 25, 60)),
    (("Buy a second work slot", "Buy a third work slot", "Buy a fourth work slot"),
     ("Second Anvil", "Busy Forge", "Foundry"), (1, 2, 3)),
    ("Earn %d achievement points", ("Achiever", "Overachiever", "Completionist"), (100, 500, 1200)),
)

for kind, (description, names, targets) in enumerate(ACHIEVEMENTS, 1):
    descriptions = (description,) * 3 if isinstance(description, str) else description
    levels = {}
    for level, (name, text, target, reward) in enumerate(zip(names, descriptions, targets, REWARDS), 1):
        levels[str(level)] = {"val": target, **reward}
        strings({f"achievement_{kind:02}_{2 * level}": name, f"achievement_{kind:02}_{2 * level - 1}": text})
    table("configs/achievement.conf", {"achievements": {str(kind): {"level": levels}}})
