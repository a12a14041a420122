"""The task campaign, and the fights that introduce newly unlocked troops."""

from kit.data import strings, table

WEAPON, HELMET, RING = 101, 102, 106
GREEN, BLUE = 1, 2
CLEAR_MAP_6, CLEAR_MAP_9 = 1002, 1003  # Growth tasks.
PACK = 100  # Added to a level, the formation of monsters instead of an army.


def lent(troops, columns=3, *, with_hero=True):
    """The player's side: these troops, anywhere in the front columns."""
    return {"exHero": int(with_hero), "formation": -1,
            "t": [{"id": class_id, "num": count} for class_id, count in troops.items()],
            "pos": [{"x": x, "y": y} for x in range(columns) for y in range(6)]}


def prize(item_type, color, level):
    return {"itemType": item_type, "lookID": 10, "colorID": color, "lvID": level}


# Name, story, aim, the level that it suits, the enemy's formations, further members.
CAMPAIGN = {
    "tutorial_task": (
        ("Bones in the Barley", "Something rattles in the fields at night.", "Clear the field", 3, [PACK + 3], {}),
        ("The Toll Bridge", "A warband has started charging for our own bridge.", "Defeat the warband", 5, [5], {}),
        ("Uninvited Guests", "They came for the harvest feast and will not leave.", "Win both fights", 7,
         [PACK + 6, 7], {"item": prize(HELMET, GREEN, 7)}),
    ),
    "exercise_task": (
        ("Morning Drill", "The neighbours have agreed to a friendly bout.", "Win the bout", 9, [9], {}),
        ("Cellar Spiders", "The cook refuses to fetch the cider.", "Clear the cellar", 12, [PACK + 12], {}),
        ("Border Patrol", "Two warbands are testing our fences.", "Win both fights", 15, [14, 15],
         {"pre_id": CLEAR_MAP_6, "item": prize(WEAPON, BLUE, 15)}),
        ("The Long March", "Three camps lie between us and the pass.", "Win all three fights", 20,
         [18, PACK + 19, 20], {"pre_id": CLEAR_MAP_9}),
    ),
    "restrict_task": (
        ("Pikes and Bows", "A good captain wins with whatever is at hand.", "Win with the lent troops", 5,
         [PACK + 5], {"self": lent({20: 6, 30: 6})}),
        ("Brute Force", "The ogres insist that they need no plan.", "Win with ogres alone", 8, [PACK + 7],
         {"self": lent({10: 14})}),
        ("Healing Hands", "Keep the line standing, and it will do the rest.", "Win with the lent troops", 11, [10],
         {"self": lent({21: 6, 31: 6, 40: 4}, 4)}),
        ("Not a Scratch", "These knights are borrowed, and expected back.", "Win without losing a unit", 14,
         [PACK + 8], {"type": 1, "self": lent({60: 4, 40: 4}, 4), "pre_id": CLEAR_MAP_6}),
        ("Fire Support", "The goblins have built something loud.", "Win with the lent troops", 18, [16],
         {"self": lent({22: 8, 50: 5, 41: 3}, 5), "pre_id": CLEAR_MAP_9, "item": prize(RING, BLUE, 18)}),
    ),
}


def task(key, name, story, aim, level, enemies, members):
    strings({f"task{key}_name": name, f"task{key}_dis": story, f"task{key}_aim": aim})
    return {"key": key, "pre_id": 0, "type": 0, "formations": [{"id": enemy} for enemy in enemies],
            "item": {"itemType": 0}, "global": {"exp": 12 * level, "purse": 120 * level}, **members}


for number, (category, tasks) in enumerate(CAMPAIGN.items(), 1):
    table("configs/task.conf", {"task_conf": {
        category: [task(100 * number + index, *entry) for index, entry in enumerate(tasks, 1)]}})


# The class, the enemy's formation, the lent troops, the mascot's lines.
INTRODUCTIONS = (
    (10, PACK + 2, {10: 6, 30: 3}, ("Ogres have joined you! They are cheap, and they take a beating.",
                                    "Put them in front, and let your archers work in peace.")),
    (40, PACK + 6, {20: 6, 40: 3, 30: 4}, ("The masked ones fight with magic, and armour is no help against it.",
                                           "They are frail, so keep them behind the line.")),
    (31, PACK + 9, {21: 6, 31: 8}, ("These archers have sharper arrows than the last lot.",
                                    "Give them a wall of shields and watch.")),
)

for class_id, enemy, troops, lines in INTRODUCTIONS:
    talk = {f"guide_unlock_{class_id}_{index}": line for index, line in enumerate(lines)}
    strings(talk)
    table("configs/guide.conf", {"unlock_arms": [
        {"name": str(class_id), "formations": [{"id": enemy}], "self": lent(troops, 4), "talk": list(talk)}]})

strings({"map_eye_guide_text": "The Wayfinder's arrows show the way to the map's goal."})
