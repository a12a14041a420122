"""The run of fights against other players: the search, the choice to fight on, the way out."""

from kit.data import strings
from kit.layout import area, shared

strings({
    "search_match": "Searching the skies for a rival camp...",
    "enter_camp": "Sailing home to the camp...",
    "enemy": "Rival",
    "league_war_lockByOther": "Another commander is attacking this camp right now.",

    "multpvp_choose_title": "Another round?",
    "pvp_kill": "Camps beaten",
    "pvp_choose": "The next rival is already in sight. Will you sail on?",
    "multpvp_reward_title": "Take the spoils",
    "pvp_round_reward": "Spoils of the run so far",
    "pvp_round_content": "Win, and the spoils grow to %d%%.\nLose, and they are gone.",
    "rank_promoted": "You have fought better than %d%% of all commanders.",
    "war_multpvp_coin_max_title": "Coffers full",
    "war_multpvp_coin_max_content": "Your coffers cannot hold the coins of another round. "
                                    "Fight on anyway?",
    **{f"pvp_{n}": f"Round {n} won!" for n in range(1, 10)},
    "pvp_10": "A legend of the skies!",
})

shared(area(
    "continue_pvp", 800, 480,
    area("title_bg", 380, 72, z=2).at("top", 0, 30),
    area("choose_label", 700, 34).at("top", 0, -56),
    area("take_reward_bg", 370, 330,
         area("take_reward_label", 330, 32).at("top", 0, -14),
         area("reward_panel", 330, 64).at("top", 0, -54),
         area("promote", 330, 64).at("top", 0, -124),
         area("take_reward_btn", 120, 96).at("bottom", 0, 8)).xy(24, 40),
    area("continue_fight_bg", 370, 330,
         area("kill_bg", 140, 150).at("top-left", 10, -12),
         area("kill_label", 200, 32).at("top-right", -14, -40),
         area("kill_number", 120, 44).at("top-right", -50, -84),
         area("continue_content", 340, 60).at("top", 0, -170),
         area("continue_fight_btn", 120, 96).at("bottom", 0, 8)).xy(406, 40)))

# The guided fight that shows off strong troops.
strings({
    "purchase_fight_1": "You call that an army? We will be done before lunch.",
    "purchase_fight_2": "Crush them, and leave nothing standing!",
    "purchase_fight_3": "Watch what a few good troops can do.",
    "purchase_fight_4": "More of you? Come, then!",
})
