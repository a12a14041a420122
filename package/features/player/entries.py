"""What the player model itself has to say: rewards, and the offers of further entries."""

from kit.data import strings

strings({
    "get_reward_zeus": "Your reward has arrived!",

    "activity_map_change_tip": "You have used today's free entries. Go on where you left off, "
                               "or buy a fresh start?",
    "continue_old_process": "Go on",
    "buy_new_process": "Start afresh",

    "biwu_buyenter_title": "Arena Entry",
    "biwu_buyenter_content": "Buy another run through the arena?",
    "biwu_buyenter_ok": "Enter",
    "bossrush_buyenter_title": "Boss Rush Entry",
    "bossrush_buyenter_content": "Buy another boss rush? The bosses start again at level 1.",
    "bossrush_buyenter_ok": "Buy",
    "pvptimes_buyenter_title": "More Attacks",
    "pvptimes_buyenter_content": "You have used all of today's attacks. Buy a full set?",
    "pvptimes_buyenter_ok": "Buy",
})
