from kit.data import strings

strings({
    "league_member": "Member",
    "league_elder": "Elder",
    "league_leader": "Leader",

    "league_idle_state": "At peace",
    "league_apply_state": "Signed up",
    "league_prepare_state": "Preparing",
    "league_war_state": "At war",

    "league_war_prepare": "The leagues are still preparing for war.",
    "league_war_notFighter": "You are not on your league's roster for this war.",
    "league_war_notFightingDay": "The war is not being fought today.",
    "league_war_notEnoughFightCount": "You have used both of your attacks.",
    "league_war_notEnoughDefenceCount": "This camp cannot be attacked any more.",
})
