"""The league's skills, and what donations are worth."""

from kit.data import strings, table

HOUR = 3600
LEVELS = range(1, 6)

# In the order of the skills' types: tag, name, description, and what each level adds.
SKILLS = (
    ("member_count", "Great Hall", "The league has room for %d more members.", 2),
    ("donate_popu", "Guest Barracks", "Your camp holds %d more population of donated troops.", 2),
    ("leadership", "War Council", "Your hero's leadership rises by %d.", 5),
    ("action_point", "Pathfinders", "Your hero has %d more action points.", 10),
    ("recruit_boost", "Drill Masters", "Troops are recruited %d%% faster.", 4),
    ("donate_promotion", "Treasury", "You may donate %d more coins a day.", 10000),
    ("league_store", "Market Rights", "The league's shop sells goods up to grade %d.", 1),
    ("attack_promotion", "War Cry", "Your troops deal %d%% more damage in league wars.", 3),
    ("vitality_promotion", "Shield Wall", "Your troops have %d%% more health in league wars.", 3),
)


def levels(kind, step):
    return {str(level): {"c": 500 * level * level, "v": step * level, "icon": kind, "cd": 2 * HOUR * level}
            for level in LEVELS}


table("configs/league.conf", {"league": {
    "silver2contribution": 0.01, "zeus2contribution": 5.0,
    "silver_base": 1000, "zeus_base": 10, "contribution_limit_base": 20000,
    "shop_refresh_price": 10, "shop_refresh_price_add": 1,
    "speed_up": {"use_silver": {"base": 500, "level_step": 100, "per_second": 4.0},
                 "use_zeus": {"base": 5, "level_step": 1, "per_second": 0.0125}},
    "skill": {str(kind): {"level": levels(kind, skill[-1])} for kind, skill in enumerate(SKILLS)},
}})

for tag, name, description, _ in SKILLS:
    strings({f"league_spell_name_{tag}": name, f"league_spell_des_{tag}": description})
