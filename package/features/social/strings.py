from kit.data import strings

# The chat
strings({
    "system_msg": "Herald",
    "change_leader": "%s now leads the league.",
    "shared_a_replay": "Come and watch this battle!",
    "chat_healer_title": "%s has met a healer, and shares the blessing.",
    "sensitive_key": "Please choose other words.",

    "sys_msg_join_league": "has joined the league.",
    "sys_msg_leader_enter": "has entered the hall. All rise for the leader!",
    "sys_msg_level_up": "has reached level %d.",
    "sys_msg_gain_achievement": "has earned %s, rank %d.",
    "sys_msg_pvp_win": "has won %d raids in a row.",
    "sys_msg_beat_boss": "has defeated %s.",
    "sys_msg_boss_rush": "has defeated %s at level %d of the trials.",
    "sys_msg_rank_weekly": "took place %d in this week's ranking.",
    "sys_msg_rank_wpve": "took place %d in the arena.",
    "sys_msg_rank_gvg": "took place %d against the league's bosses.",

    "league_war_apply_success": "Our next opponent is %s. Prepare for war!",
    "league_war_battling": "The war against %s has begun.",
    "league_war_win": "We have won the war against %s!",
    "league_war_lose": "We have lost the war against %s.",
})

# Donations
strings({
    "you_are_not_in_this_league": "You are no longer in this league.",
    "can_not_donate": "You cannot send any more troops.",
    "no_donate_request": "This request has ended.",
})

# Push notices
strings({
    "update_web_purchase": "Your purchase has arrived.",
    "slots_prize_world_notify": "%s has hit the jackpot!",
})

# Friends
strings({
    "friend_notfirend": "This player is no longer your friend.",
    "friend_receive_zeus": "Your friend's gift: %d gems.",
    "friend_receive_movepoint": "Your friend's gift: %d action points.",
    "friend_gift_total_missing": "The gift is yours. Its amount shows at your next login.",
})
