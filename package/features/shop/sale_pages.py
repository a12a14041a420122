"""The pages of the limited sales and the gift packs in the activities dialog."""

from features.shop.gift_packs import RESOURCES, SIZES
from kit.builder import backed, caption, document, image, pressable, text, text_button
from kit.data import strings
from kit.layout import area, column, row, shared

PARCHMENT_TEXT = "#7d6257"


def prices(countdown=True):
    """The sale's words, its two prices, its countdown and its contents, down the right side."""
    return column(caption("sale_str", "", 30, 300, 40),
                  row(caption(None, "original_price", 20, 120, 28), caption("orig_price", "", 22, 120, 28)),
                  row(caption(None, "current_price", 22, 120, 30), caption("cur_price", "", 26, 120, 30)),
                  *([area("time", 220, 30)] if countdown else []),
                  backed(None, "ui_boardnew", 300, 170, area("items", 290, 160)), gap=6, width=300,
                  height=330 if countdown else 294)


document("auto_datas/widget/wg_legend_purchase.json", area(
    None, 640, 480,
    area("image", 300, 280).at("top-left", 10, -6),
    caption("sales_title", "", 24, 300, 30).at("top-left", 10, -290),
    backed(None, "ui_clickunitboardnew9", 300, 86, area("sales_content", 284, 76)).at("top-left", 10, -322),
    prices().at("top-right", -10, -6),
    text_button("pruchaseBtn", "purchase", 200, 64).at("bottom", 0, 10)))

document("auto_datas/widget/wg_soldier_purchase.json", area(
    None, 640, 480,
    row(area("soldier1", 150, 300), area("soldier2", 150, 300), gap=8, width=308, height=300).at(
        "top-left", 10, -20),
    prices().at("top-right", -10, -6),
    text_button("pruchaseBtn", "purchase", 200, 64).at("bottom", 0, 10)))


def zeus_button():
    """The price of a pack of the day, in diamonds."""
    return pressable("zeus_btn", 200, 64, backed(None, "ui_button_longboard_green"),
                     row(image(None, "ui_item_zeus", 36, 36), caption("price_label", "", 28, 90, 40), gap=6))


def gift_page(path, *extras):
    # The code lifts the crate by 15, the title by 4 and the words by 64 once the crate is in.
    # A pack of the day shows the second style alone: its dollar prices go with the first, so
    # that it shows only its price in diamonds.
    dollars = column(caption("sale_str", "", 30, 300, 40),
                     row(caption(None, "original_price", 20, 120, 28),
                         caption("orig_price", "", 22, 120, 28)),
                     row(caption(None, "current_price", 22, 120, 30),
                         caption("cur_price", "", 26, 120, 30)), gap=6, width=300, height=110)
    document(path, area(
        None, 640, 480,
        caption("title", "", 28, 300, 36).at("top-left", 10, -10),
        area("image", 300, 170).at("top-left", 10, -50),
        text("dis", "", 18, 300, 70).at("top-left", 10, -294),
        *(extra.at("top-left", 10, -300) for extra in extras),
        column(area("time", 220, 30),
               backed(None, "ui_boardnew", 300, 170, area("items", 290, 160)), gap=6, width=300,
               height=206).at("top-right", -10, -122),
        area("style1", 640, 480, dollars.at("top-right", -10, -6),
             text_button("pruchaseBtn", "purchase", 200, 64).at("bottom", 0, 10)),
        area("style2", 640, 480,
             caption(None, "purchase_daily_gift_title", 30, 300, 40).at("top-right", -10, -40),
             zeus_button().at("bottom", 0, 10))))


gift_page("auto_datas/widget/wg_gem_purchase.json",
          row(image("gem", "gem_item_305", 48, 48), caption("gem_name", "", 20, 130, 30),
              pressable("chooseBtn", 110, 48, backed(None, "ui_button_longboard_green"),
                        caption("choose_gem", "", 18, 100, 40)), gap=6, width=300, height=52))
gift_page("auto_datas/widget/wg_material_purchase.json")

document("auto_datas/widget/wg_material_dorvamo.json", area(
    None, 640, 480,
    backed(None, "ui_boardnew", 620, 460,
           row(area("lzr", 220, 300),
               column(caption(None, "dorvamo_activity", 30, 340, 50),
                      text(None, "dorvamo_activity_text", 20, 340, 280, valign="top")), pad=14))))

shared(area("limite_saled_troop_item", 150, 300,
            area("rect_bg", 150, 300),
            area("circle_bg", 130, 190).at("top", 0, -10),
            area("name", 140, 30).at("bottom", 0, 56),
            area("desc", 140, 30).at("bottom", 0, 22)))

SUITS = {"defeated_in_map": "the road", "pvp_defend": "your walls", "pvp_attack": "the raid"}
strings({
    "legend_equip_sales": "A legend suit",
    "legend_big_reward": "The explorer's suit",
    "high_damage_troop": "Hits hard",
    "purchase_daily_gift_title": "Today's Pack",
    "purchase_daily_gift_content": "Buy today's pack for diamonds? Its goods come by mail.",
    "dorvamo_activity_text": "Hear ye! Merchants come to town each day with packs of their own, and every "
                             "lost fight makes them kinder with their prices.",
    **{f"suit_sales_content_{key}": f"The whole <font color='#bf3a2f'>%s</font> for {where}, at half its price."
       for key, where in SUITS.items()},
    **{f"suit_sales_save_{key}": "Save 50% today" for key in SUITS},
})

# Each pack's words. A gem pack is named by its kind alone, whatever its size; the others by key.
GEMS = {"gem": "gem", "soldier_gem": "troop gem"}
strings({f"title_{key}": RESOURCES[key][0] for key in GEMS})
strings({f"dis_{key}": f"Four {noun}s of the kind you choose." for key, noun in GEMS.items()})
strings({f"{key}_name": f"Your {noun}" for key, noun in GEMS.items()})
strings({f"select_{key}": "Choose" for key in GEMS})

STUFF = [key for key in RESOURCES if key not in GEMS]
OVER = {1: "", 2: ", twice over", 3: ", three times over"}
for key in STUFF:
    name = RESOURCES[key][0]
    for suffix, size in SIZES.items():
        strings({f"title_{key}{suffix}": name, f"title_daily_{key}{suffix}": name,
                 f"dis_{key}{suffix}": f"Worth more than the shop asks for it{OVER[size]}."})
