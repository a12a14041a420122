"""The boards over the map's enemies, and the signs on the camps of its bosses."""

from features.config.formations import BOSSES
from kit.art import frames
from kit.colors import PARCHMENT, RED, WOOD
from kit.data import strings
from kit.layout import area, column, row, shared
from kit.painters import bar, board

shared(area("enemyItem", 108, 128, column(area("avatar", 88, 88), area("description", 108, 30), pad=(8, 0, 2, 0))))

shared(area("enemyBoard", 380, 226, column(
    area("enemyTroopLabel", height=26),
    area("enemyList", height=92),
    row(area("rewardsLabel", 110), area("rewards", height=32), height=44),
    row(area("costActionLabel"), area("cost", 120)),
    pad=(14, 20))))

shared(area("enemyBossmapBoard", 460, 232, column(
    row(area("enemyList", 76, 76), column(area("enemyTroopLabel"), area("Panel", height=56)), height=84, gap=12),
    row(area("rewardsLabel", 88), area("rewards").at("center", 0, -12), height=92),
    row(area("costActionLabel"), area("cost", 120)),
    pad=(14, 20))))

frames({
    "ui_mapbossboard": board(108, 128, WOOD, 16),
    "ui_mapbosshp": bar(42, 9, RED),
    "ui_maprulenote": board(25, 25, PARCHMENT, 10, 2),
})

strings({
    "enemy_troop": "Enemy troops",
    "fight_reward": "Rewards",
    "cost_action_point": "Action points",
    "x_point": "%d points",
    "level_num": "Lv %d",
    "bossrush_fight_rule": "Choose well: you may fight only one boss on each visit.",
    "bossrush_cannot_fight": "You have already chosen another boss on this visit.",

    "NPC_army_amount_little": "A few",
    "NPC_army_amount_some": "Several",
    "NPC_army_amount_big": "A pack",
    "NPC_army_amount_huge": "Lots",
    "NPC_army_amount_huge1": "A horde",
    "NPC_army_amount_huge2": "A swarm",
    "NPC_army_amount_huge3": "A legion",
})

strings({f"Boss_name_{class_id}": name for name, class_id, *_ in BOSSES.values()})
