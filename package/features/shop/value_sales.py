"""The value sales: zeus packs that hold more for a while, and boxes of goods for zeus, a page each."""

from kit.art import frames
from kit.colors import GOLD, ORANGE, RED, STONE
from kit.data import strings
from kit.layout import area, camp_dialog, column, layout, row, shared
from kit.painters import arrow, board, disc, icon

PAGE = (820, 430)

layout("datas/added_value_sale_1.json", camp_dialog("added_value_sale", 900, 600, area("content", *PAGE)))


def bottom():
    return (area("bottom", 600, 90).at("bottom-left", 20, 16), area("buy_btn", 170, 64).at("bottom-right", -20, 28))


shared(
    area("added_value_sales", *PAGE,
         area("image", 260, 220).at("top-left", 30, -10),
         area("title", 420, 44).at("top", 60, -14),
         area("discount_rate", 110, 110).at("top-left", 200, -20),
         area("price", 160, 40).at("top-left", 60, -236),
         column(row(area("original_price_title", 150, 40), area("o1", 110, 40), area("o2", 40, 40), area("o3", 130, 40)),
                area("diliver", 430, 4),
                row(area("discount_price_itle", 150, 40), area("d1", 110, 40), area("d2", 40, 40), area("d3", 130, 40)),
                gap=10, width=430, height=94).at("top-right", -70, -84),
         area("remain_time_bg", 430, 50, area("remain_time_title", 150, 40).at("left", 10)).at("top-right", -70, -196),
         area("extern_get_bg", 430, 50, area("extern_get_title", 150, 40).at("left", 10)).at("top-right", -70, -256),
         *bottom()),

    area("bundle_sales", *PAGE,
         area("image", 260, 220).at("top-left", 30, -10),
         area("title", 420, 44).at("top", 60, -14),
         area("price", 160, 40).at("top-left", 60, -236),
         area("get_gems", 120, 60).at("top-left", 210, -30),
         area("remain_time_bg", 430, 50, area("remain_time_title", 150, 40).at("left", 10)).at("top-right", -70, -66),
         area("extern_get_title", 200, 36).at("top-right", -300, -124),
         area("extern_get_bg", 430, 150).at("top-right", -70, -160),
         *bottom()),

    area("bundle_sales_item", 430, 58,
         area("icon", 50, 50).at("left", 10), area("label", 250, 40).at("left", 70),
         area("num", 80, 40).at("right", -14), area("divider", 410, 2).at("bottom")),

    area("purcha_box_item", 430, 58,
         area("icon", 56, 56).at("left", 6), area("label", 250, 40).at("left", 70),
         area("num", 80, 40).at("right", -14), area("divider", 410, 2).at("bottom")),
)

frames({
    "scrollview_select": disc(18, GOLD),
    "scrollview_unselct": disc(18, STONE),
    "scroll_arrow": arrow(56, GOLD, 270),
    "added_value_yellow_circle": disc(104, ORANGE),
    "point_red": board(8, 8, RED, 2, 1),
    "point_grey": board(8, 8, STONE, 2, 1),
    "random_charm": icon("🔮", 56),
})

strings({
    "remain_time": "Ends in",
    "buy_gems_num": "Diamonds",
    "origin_price": "Usually",
    "dicount_price": "Now",
    "buy_get_extern": "Inside",
    "purchaes_box_title": "Treasure Box",
    "purchaes_box_des": "A box of goods for diamonds. It goes to your bag, to be opened there.",
    "purchaes_box_failed": "The box could not be bought. Your diamonds are as they were.",
    "random_charms": "Random charms",
    "bundle_silver_des": "Coins",
    "223_name": "Lucky Ticket",
})
