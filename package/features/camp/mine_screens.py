"""The mines' bubble, stump board and reward box, with their texts."""

from kit.art import frames
from kit.builder import backed, document, text
from kit.colors import PARCHMENT, WOOD
from kit.data import strings
from kit.layout import area, column, dialog, row, shared, space
from kit.painters import board

frames({"ui_mine_stump": board(61, 41, WOOD, 14),
        # The defenders' counts are written in brown, as on every sheet of parchment.
        "ui_mine_defenders_sheet": board(41, 41, PARCHMENT, 14)})

# The bubble over a heap: what the site holds, or who defends it and what a robber would win.
document("auto_datas/dialog/dg_mine_res_pop.json", backed(
    None, "ui_boardnew", 420, 200,
    area("text_view", 380, 160, text("text", size=22)),
    column(backed(None, "ui_mine_defenders_sheet", 380, 116, area("army_panel", 380, 116)),
           row(area("reward_panel", 380, 36, area("reward_panel2", 190, 36).at("left")), height=36),
           name="enemy_view", width=380, height=160, gap=4)))

# The board that stands before each site, wide enough for the level, owner and kind of most. The
# mine's rock stands over its left end, which the time keeps clear of.
document("auto_datas/widget/wg_stump_board.json", backed(
    None, "ui_mine_stump", 270, 84,
    column(area("label_panel", 254, 30),
           row(space(26), area("time_panel", 124, 30), area("main_produ_panel", 84, 30), gap=8),
           gap=4, pad=(8, 8))))

shared(dialog(
    "ms_treasure_box_pet", 720, 580,
    area("mainReward", 600, 30),
    area("rewards", 600, 84),
    area("subReward", 600, 30),
    area("bottom", 628, 140, area("content", 600, 124)),
    area("ps", 600, 52),
    area("ok", 104, 80),
    gap=8, title="titile"))

strings({
    "mine_data_have_updated": "The mines have changed since you last looked. Here they are as they "
                              "stand now.",
    "mine_is_overed": "This mine is worked out. Look for another?",
    "can_robbed_res": "Loot",
    "rob_win_get_res": "Take this mine from its owner and you carry this off.",
    "recevie_mine_res": "Collected",
    "mine_been_robbed": "Mine lost",
    "mine_owner_change": "%s has taken your mine. Your pet brings home what it had gathered.",
    "main_produce": "Yield",
    "sub_produce": "Finds",
    "can_collect_resource": "until the next collection",
    "deserted_mine": "Worked out",
    "search_mine": "Flying out to the mines...",
    "fighting_by_others": "Somebody else is attacking this mine right now.",
    "mine_refresh_receive_product_title": "Your pet's haul",
    "mine_refresh_receive_product_content": "Your pet has brought this home from its mine.",
})
