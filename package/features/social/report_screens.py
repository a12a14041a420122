"""The mailbox's tabs of battle reports, and their rows. The dialog shares the league's tabbed
layout."""

from kit.data import strings
from kit.layout import area, column, row, shared

shared(
    area("reportItem", 826, 120,
         # The spoils take three rewards side by side: coins, medals and the zeus an attack won.
         row(column(row(area("xp", 56, 56), area("infoPanel", 140, 56), gap=4),
                    area("time", 200, 30), width=200, gap=6),
             column(area("resultBoard", 104, 56), area("pumpkinScore", 104, 30), width=104, gap=4),
             column(area("loseReward", 326, 36, row(area("rewardTitle", 62, 34), area("rewardPanel", 260, 36), gap=4)),
                    # The army's portraits, drawn smaller, stand beside their title.
                    row(area("loseLabel", 100, 72), area("losePanel", 222, 72), gap=4),
                    width=326, gap=2),
             column(area("revengeBtn", 124, 56), area("cant_revenge", 124, 32), width=124, gap=4),
             column(area("replayBtn", 56, 46), area("msgBtn", 56, 46), width=56, gap=4),
             gap=2, pad=(0, 4))),
)

strings({
    "attack_report": "Attacks",
    "defence_report": "Defences",
    "announcement": "Mail",
    "no_report_available": "Nothing to report yet.",
    "battle_result": "Spoils",
    "enemy_force": "Their army",
    "war_revenge": "Revenge",
    "cant_revenge": "No revenge",
    "already_revenged": "Avenged",
    "mine_win": "Mine held",
    "mine_lose": "Mine robbed",
    "_session": "Round",
    "share_report": "Share",
    "share_replay_after_20": "You can share another replay in a little while.",
    "mail_load_failed": "The mail could not be fetched. Try again later.",
    "revenge_failed": "Your opponent could not be found. Try again later.",
})
