"""The slot machine's screen: the reel's cells, the prize panel and what the machine says."""

from kit.art import frames
from kit.colors import DARK_WOOD, GREEN, PARCHMENT, PURPLE, WOOD
from kit.data import strings
from kit.layout import area, camp_dialog, layout, row, space
from kit.painters import arrow, board, icon, label, medallion, on

layout("datas/slots_ui.json", camp_dialog(
    "slots", 940, 620, area("content", 900, 430), row(space(), area("change_slot_btn", 240, 64), height=70)))

frames({
    "camp_slots_grid_1": board(330, 80, PARCHMENT, 10),
    "camp_slots_grid_2": board(330, 80, ("#ead8ae", "#d8bf8a"), 10),
    "ui_greenleafboard": board(180, 150, GREEN, 16),
    "ui_questionbox": medallion(label("?", 44), DARK_WOOD, 70),
    "left_arrow": arrow(48, angle=270),
    "icon_rare": on(board(56, 24, PURPLE, 8), label("RARE", 15), 0.8),
})

strings({
    "slots_title": "Lucky Wheel",
    "buy_coin_btn_title": "Buy tickets",
    "slots_last_winner": "Last jackpot:",
    "slots_big_prize": "Jackpot",
    "slots_finish_title": "You won!",
    "slots_finish_content": "It is yours:",
    "slots_finish_tip_1": "A ticket a day keeps the goblins away.",
    "slots_finish_tip_2": "The jackpot returns every day.",
    "slots_finish_tip_3": "Your free spin comes back every day.",
    "slots_finish_tip_4": "Rare prizes are marked on the reel.",
    "slots_finish_tip_5": "Tickets are sold in the shop.",
    "slots_finish_title_tip": "You had it already, so it became diamonds.",
    "slots_prize_possibility_desc": "Today your chance of the jackpot is %s.",
    "slots_prize_prob_very_low": "very low",
    "slots_prize_prob_low": "low",
    "slots_prize_prob_regular": "fair",
    "slots_prize_prob_high": "good",
    "slots_prize_prob_very_high": "very good",
    "slots_prize_prob_extremely_high": "excellent",
    "slots_prize_prob_almost": "almost certain",
    "slots_big_prize_congratulations": "Jackpot!",
    "slots_big_prize_content": "Everyone in the realm will hear of your luck.",
    "slots_play_failed": "The wheel jammed. Your ticket is still yours.",
})
