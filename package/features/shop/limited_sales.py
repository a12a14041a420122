"""The limited sales' own dialogs, and the dialog of one gift pack."""

from features.shop.sale_pages import SUITS
from kit.data import strings
from kit.layout import area, camp_dialog, column, layout, row, space

layout("datas/limited_suit_sales.json", camp_dialog(
    "limited_suit_sales", 900, 600,
    row(area("legend", 250, 330),
        column(area("limitation", 540, 40), area("save", 540, 36),
               area("bg", 540, 110, area("content", 510, 96)), area("extra", 540, 40),
               *(area(f"item{number}", 280, 28) for number in range(1, 6)), gap=3),
        gap=20, height=390),
    row(area("sales", 110, 90), area("purchase", 260, 70), gap=40, height=90)))

layout("datas/limited_troop_sales.json", camp_dialog(
    "limited_troop_sales", 900, 600,
    row(area("troop1", 150, 300), area("troop2", 150, 300),
        column(area("limitation", 480, 40), area("extra", 480, 60),
               *(area(f"item{number}", 300, 46) for number in range(1, 5)), gap=8),
        gap=20, height=330),
    row(area("sales", 110, 90), area("purchase", 260, 70), gap=40, height=90)))

layout("datas/giftbag_1.json", camp_dialog(
    "giftbag", 900, 600,
    # The code lifts the pack by 15, its title by 4 and its words by 64 once the pack is in.
    row(column(area("get_title", 360, 40), space(16), area("skeleton_image", 360, 150),
               area("image_title", 360, 34), space(70), area("image_dis", 360, 40), gap=6),
        column(area("active_time", 420, 40), area("can_get_more", 420, 30),
               area("purches_panel", 420, 110,
                    row(area("material_bg", 100, 100, area("material_icon", 90, 90), area("purches_image", 90, 90)),
                        column(area("purches_dis", 300, 50), area("purches_dis_material", 300, 50)), gap=10)),
               *(area(f"item0{number}", 200, 44) for number in range(1, 4)), gap=6),
        gap=20, height=380),
    row(area("sales", 110, 90), area("select_btn", 200, 64), area("purhes_btn", 260, 70), gap=30, height=90)))

strings({
    "contain": "Holds",
    "limited_suit_sales": "Legend Suit Sale",
    "limited_troop_sales": "Reinforcements Sale",
    "sales_purchase": "%sBuy for $%.2f",
    "sure_to_close_limited_sales": "This sale will not come back soon. Close it all the same?",
    "troop_sales_extra": "%s and %s come with:",
    "gp_stone_title": "Gift Pack",
    "gp_material_title": "Supplies for the Road",
    "gp_buy_tips": "On sale for %d days",
    "gp_material_image_title": "A whole cartload",
    "a_lot_of": "Plenty of ",
    "gp_stone_time": "From %s, at most %d a player",
    "gp_stone_image_title": "A jeweller's case",
    "gp_stone_image_dis": "Choose the gem that it holds.",
    "gp_stone_purches_dis": "Your gem, four times over",
    "gp_material_image_dis": "Materials for the smith's best work.",
    "gp_material_purches_dis": "Fifty pieces of material",
    "soldier_soul_discount": "-50%",
    "spell_soul_discount": "-50%",
    **{f"sure_to_close_limited_troop_sales_{key}": "These troops will not be offered again soon. Close the sale?"
       for key in ("limit1", "limit2")},
    **{f"troop_sales_time_limit_{key}": "<font color='#ffd65e'>Today only</font>: two companies for the price of one"
       for key in ("limit1", "limit2")},
    **{f"legend_troop_{key}_sales": "-50%%" for key in ("limit1", "limit2")},
    **{f"suit_sales_time_limit_{key}": "<font color='#ffd65e'>Seven days only</font>" for key in SUITS},
    **{f"suit_sales_extra_{key}": "With the %s come:" for key in SUITS},
    **{f"legend_suit_{key}_sales": "-50%%" for key in SUITS},
})
