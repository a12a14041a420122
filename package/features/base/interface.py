"""Boards, buttons, bars and marks. A stretched board has its cap insets at its middle."""

from kit.art import frames, image_files
from kit.colors import (BLACK, BLUE, CREAM, CYAN, DARK_WOOD, GOLD, GREEN, NIGHT, ORANGE, PARCHMENT,
                        PURPLE, QUALITIES, RED, STEEL, STONE, TAN, WELL, WHITE, WOOD, alpha)
from kit.drawing import Box, Stamp, Text, drawing
from kit.painters import (arrow, bar, board, border, button, disc, glow, icon, label, on, panel,
                          plate,
                          rays, ribbon, sign, star, triangle, well)

# Boards
frames({
    "ui_board_background30": board(61, 61, WOOD, 20),
    "ui_boardnew": board(21, 21, DARK_WOOD, 8, 2),
    "ui_boardmiddle": board(21, 21, ("#b0845a", "#9a6f46"), 8, 2),
    "ui_boarddown": plate(21, 21, alpha(WELL[1], 0.6)),
    "ui_board1010 ui_board1012": board(21, 21, WOOD, 8, 2),
    "ui_board1011": board(21, 23, TAN, 8, 2),
    "ui_smallboardback0909": plate(19, 19, WELL),
    "ui_board_tab9back ui_board_tab9back2": board(26, 26, DARK_WOOD, 10, 2),
    "ui_board_tabup1815": board(37, 31, GOLD, 11),
    "ui_board_tabup2015": board(41, 31, WOOD, 11),
    "ui_jumpboard9": board(61, 61, DARK_WOOD, 16),
    "ui_jumpboardtriangle ui_clickunitboardtri3": triangle(34, 22, DARK_WOOD),
    "ui_clickunitboardnew9": board(65, 79, PARCHMENT, 18),
    "ui_clickunitboardtri2": triangle(34, 26, PARCHMENT),
    "ui_campheronamebg": board(33, 33, DARK_WOOD, 12, 2),
    "ui_campheronamearrow": triangle(20, 14, DARK_WOOD),
    "mail_content_bg": board(514, 326, PARCHMENT, 14),
    "setting_bg input_bg2 league_manage_bg": board(31, 31, DARK_WOOD, 10, 2),
    "input_bg dark_area": well(31, 17, 7),
    "rect_dark_image gray_bg": plate(32, 32, alpha(BLACK, 0.45)),
    "ui_campbutton_3 ui_identify_countdown": well(27, 39, 11),
    "rank_split": plate(5, 5, alpha(BLACK, 0.3), 0),
    "rank_bg_mine": board(64, 64, GREEN),
    "rank_bg_normal revenge_bg achievement_bg ui_reward_content_bg": board(64, 64, DARK_WOOD),
    "achievement_notification": board(295, 73, NIGHT, 20),
    "ui_mapenemyboard": board(261, 81, WOOD, 20),
    "ui_nameboard80": ribbon(167, 68, RED),
    "ui_multpvp_title": ribbon(380, 72, RED),
    "ui_winboard": ribbon(110, 44, GREEN),
    "ui_lossboard": ribbon(110, 44, STONE),
    "ui_titleboardsmall": well(96, 30),
    "ui_resources_board": well(160, 38),
    "ui_bottomboard": board(240, 100, WOOD, 16),
    "ui_login_board ui_cloth": panel(240, 160),
    "campinfo_left_bg": board(120, 120, DARK_WOOD),
    "campinfo_imge_bg soldier_imge_bg": drawing(glow(260, GOLD).faded(0.5)),
    "ui_arm_board recruit_item_bg ui_barrackboard": board(104, 104, BLUE),
    "ui_barrackboardback": board(104, 104, DARK_WOOD),
    "ui_battle__heroboard": board(300, 90, WOOD, 16),
    "ui_battle__enemyboard": board(300, 90, DARK_WOOD, 16),
    "ui_skillboard": board(80, 80, NIGHT),
    "ui_enemyskillboard battle_enemyspellboard": board(48, 48, NIGHT, 8, 2),
    "ui_item_empty": board(104, 104, DARK_WOOD),
    "ui_item_empty_big": board(124, 120, DARK_WOOD),
    "ui_reward_item_normal": board(110, 130, TAN),
    "ui_reward_item_selected": board(110, 130, GOLD),
    "ui_reward_item_last": board(110, 130, PURPLE),
    "ui_shortcut_bg": disc(84, WOOD),
    "ui_shortcut_bgblue": disc(84, BLUE),
    "ui_maperoundboard": disc(84, WOOD),
    "ui_tinyboard": disc(56, RED),
    "ui_enemylevelboard ui_unitlevel": disc(36, NIGHT),
    # The groove that the blacksmith's work slots hang in: stretched along its length, and
    # turned upright.
    "ui_arrowup_bg": plate(5, 112, alpha(WELL[1], 0.2), radius=0),
    "ui_eventredboard": ribbon(120, 44, RED),
    "ui_sales_bg": star(130, RED, 12, 0.8),
    "ui_roundconner": disc(38, WELL),
    **{f"ui_roundconner_{name}": disc(38, fill)
       for name, fill in (("blue", BLUE), ("purple", PURPLE), ("red", RED), ("green", GREEN))},
    **{f"icon_equipbackrank{rank}": board(106, 106, fill, 14)
       for rank, fill in enumerate(QUALITIES)},
    **{f"reward_color_{rank}": board(90, 90, fill) for rank, fill in enumerate(QUALITIES[:6])},
    "icon_equipbackrank5.png": board(106, 106, QUALITIES[5], 14),
    "reward_color_0.png": board(90, 90, QUALITIES[0]),
})

# Buttons
CLOSE = on(disc(60, RED), sign("cross"), 0.6)
frames({
    "ui_button_tinyboard": button(58, 58, WOOD),
    "ui_button_smallboard": button(84, 84, WOOD, 16),
    "ui_button_middleboard": button(104, 104, WOOD, 18),
    "ui_button_bigboard": button(127, 143, WOOD, 20),
    "ui_button_longboard": button(121, 60, GOLD),
    "ui_button_longboard_1 ui_skip": button(150, 60, ORANGE),
    "ui_button_longboard_green": button(121, 60, GREEN),
    "ui_button_longboard_blue": button(121, 60, BLUE),
    "yellow_normal ui_green_m": button(64, 39, GREEN, 8),
    "yellow_selected ui_yellow_m": button(64, 39, GOLD, 8),
    "added_value_box": disc(84, PURPLE),
    "added_valued_btn activition_zeus_btn": button(180, 68, GREEN),
    "ui_button_close": CLOSE,
    "ui_button_confirm": on(button(84, 84, GREEN, 18), sign("check"), 0.66),
    "ui_button_confirm_gray": on(button(84, 84, STONE, 18), sign("check"), 0.66),
    "ui_button_goback": on(button(84, 84, RED, 18), sign("back"), 0.66),
    "ui_replay icon_replay": on(button(84, 84, BLUE, 18), sign("again"), 0.66),
    "ui_war_reborn": on(button(84, 84, GREEN, 18), "💖"),
    "ui_recruit_solider": on(button(84, 84, GREEN, 18), "📯"),
    "ui_multpvp_stopbtn": icon("🏳", 60),
    "ui_mulpvp_continuebtn": on(button(104, 104, GREEN, 18), "⚔"),
    "spread": on(button(76, 76, WOOD, 16), sign("menu"), 0.6),
    "ui_right_normal": well(44, 44, 9),
    "ui_right_selected": on(well(44, 44, 9), sign("check", color=GREEN), 0.9),
    "switch_mask": drawing(well(110, 44), Box(22, 0, 56, 32, 16, GREEN), Text("ON", 18, 24, 0),
                           Text("OFF", 16, -26, 0), size=(110, 44)),
    "switch_thumb": disc(48, GOLD),
    "ui_point_bottom": disc(18, WELL),
    "ui_dailytastemptysquare": board(36, 36, WELL, 8, 2),
    "ui_dailytastsquare": board(36, 36, GREEN, 8, 2),
})
image_files({"image/CloseNormal.png": CLOSE.sized(40),
             "image/CloseSelected.png": CLOSE.sized(40).tinted(GOLD[1])})

# Bars
frames({
    **{f"ui_process_{name}": bar(180, 20, fill) for name, fill in (
        ("blue", BLUE), ("green", GREEN), ("purple", PURPLE), ("red", RED), ("syan", CYAN),
        ("yellow", GOLD))},
    "ui_hp": bar(180, 20, GREEN),
    "ui_mana": bar(180, 20, BLUE),
    "ui_hpbk": bar(180, 20, CREAM),
    "ui_active_red": bar(180, 20, RED),
    "ui_active_yellow ui_timestrip": bar(180, 20, GOLD),
    "ui_process_green_back ui_active_red_back ui_active_yellow_back": bar(180, 20, WELL),
    "ui_hpboard ui_enemyhpboard": well(188, 28),
    "ui_process_shadow": plate(80, 80, alpha(BLACK, 0.6), 12),
    "ss_loadingboard": well(492, 34),
    "ss_loadingbar": bar(480, 22, GOLD),
    "ui_battlehpboard": well(42, 10),
    "ui_battlehpbar": bar(38, 6, GREEN),
    "ui_battlehpbarenemy": bar(38, 6, RED),
    "ui_battlebosshp": bar(38, 6, PURPLE),
    "ui_battlepetbar": bar(38, 6, GOLD),
})


def fast_forward(count):
    play = triangle(34, 24, CREAM, -90)
    return drawing([Stamp(play, 13 * index) for index in range(count)]).fitted(48, 40)


# Marks
frames({
    "ui_smallhook": sign("check", 40, GREEN),
    "ui_dailytastcross": sign("check", 56, GREEN),
    "ui_canceltraining ui_smallicon_addminus": sign("minus", 34),
    "ui_smallicon_addstuff ui_resources_add5": on(button(36, 36, GREEN, 9), sign("plus"), 0.72),
    "button_plusicon": sign("plus", 44, GOLD),
    "ui_info icon_pm_info_s": on(disc(40, BLUE), sign("info"), 0.66),
    "ui_campbutton_info": on(disc(60, BLUE), sign("info"), 0.66),
    "notify": on(disc(34, RED), sign("alert"), 0.66),
    "new": drawing(board(58, 28, RED, 9, 2), Text("NEW", 17)),
    "image_rare": drawing(board(64, 28, PURPLE, 9, 2), Text("RARE", 17)),
    "ui_noboardsign": icon("🚫", 60),
    "ui_button_changerow ui_battlespellchange": sign("swap", 56, GOLD),
    "ui_bag_refresh": sign("again", 52, GREEN),
    "rank_up": arrow(30, GREEN),
    "rank_down": arrow(30, RED, 180),
    "rank_equal": sign("equal", 28, STEEL),
    "ui_little_arrow ui_litteredarrow": triangle(30, 22, GOLD, -90),
    "ui_level_arrow": arrow(48, GREEN, 90),
    "ui_arrow_npc": triangle(30, 22, GOLD),
    "ui_dragskilltop": arrow(40, GOLD),
    "ui_unitarrowgreen": arrow(44, GREEN, 180),
    "icon_pause": sign("pause"),
    "icon_play icon_speed": fast_forward(1),
    "icon_twice_speed": fast_forward(2),
    "icon_quadruple_speed": fast_forward(3),
    "ui_star_small": star(26),
    "ui_star_middle ui_button_spelllv": star(38),
    "ui_star_big ui_star_big.png": star(72),
    "ui_expstar ui_expstar.png ui_mainboard_expstar": star(40, BLUE),
    "ui_mainboard_bigbluestar ui_exp_big": star(72, BLUE),
    "ui_button__backlight": rays(170),
    "ui_taskselect": border(110, 110, GOLD[0], 14, 5),
    "ui_conner ui_reward_decorate1": star(32, GOLD, 4, 0.4),
    "ui_nameNpc": ribbon(180, 48, PURPLE),
    "puzzle_cover": drawing(border(82, 79, alpha(WHITE, 0.7), 10, 2), Stamp(icon("🧩", 32), 23, -22),
                            size=(82, 79)),
    **{f"ui_number_{digit}": drawing(Text(str(digit), 38, fill=GOLD), size=(30, 42))
       for digit in range(10)},
    "ui_number_plus": label("+", 38, GOLD),
    "ui_number_jian": label("-", 38, GOLD),
})

image_files({
    "image/spIcon/scrollbar/barV.png": drawing(Box(0, 0, 6, 16, 3, alpha(CREAM, 0.7), 0),
                                               size=(6, 16)),
    "image/spIcon/scrollbar/barH.png": drawing(Box(0, 0, 16, 6, 3, alpha(CREAM, 0.7), 0),
                                               size=(16, 6)),
})
