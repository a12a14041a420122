from kit.data import strings

strings({
    "pick_up_message": "Found these on the road. They are yours!",
    "unlock_blacksmith": "A cold anvil. Clear the third map, and a smith will come to work it.",
    "rookie_protect_msg": "Nobody may raid your camp until your hero reaches level 6.",
    "protect_invalid_msg": "Your camp is shielded. Attacking another player ends the shield.",
    "bossdefence_tip": "This boss defends your camp until its time runs out.",

    "recruit_queue": "Training queue",
    "recruit_queue_desc": "Each open gate trains one soldier at a time. A cup of coffee means that "
                          "the drillmaster has nothing to do.",

    "no_league": "No league",
    "_reinforcements": "Reinforcements",
    "_reinforcements_desc": "Members of your league can send you soldiers. They fight beside your "
                            "own, and take up none of your population.",
    "_statue": "League statue",
    "_statue_desc": "The higher your league ranks, the finer its statue becomes.",

    "wallet_is_full": "My purse is bursting! Take your pay, so that I can save up more.",
    "salary_daily": "Your pay, commander: %d coins.",
    "salary_league": "From your league: %d coins.",
    "salary_rank": "Raiders got at the purse: %d coins.",
    "salary_daily_with_zeus": "Your pay, commander: %d coins and %d diamonds.",
    "salary_league_with_zeus": "From your league: %d coins and %d diamonds.",
    "salary_rank_with_zeus": "Raiders got at the purse: %d coins and %d diamonds.",
})
