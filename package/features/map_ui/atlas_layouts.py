"""The pages of the mini map, and the dialogs about missions and finds."""

from kit.builder import backed, caption, document, image, text, window
from kit.layout import area, camp_dialog, column, dialog, layout, row, shared, space

PAGE_WIDTH = 340

shared(area("mini_map_stars", 170, 46,
            column(area("text", height=22), row(*(area(f"star{n}", 26) for n in (1, 2, 3)), height=24))))
shared(area("mini_map_statics", 130, 44, row(area("stars", 40), area("label"), pad=(0, 6))))

shared(area("special_map_info", PAGE_WIDTH, 524))

# The game moves the second heading and "star1" below the main mission, however long that is.
shared(area("map_task_panel", PAGE_WIDTH, 590,
            column(row(area("title0"), area("title2"), height=26), area("title", height=38),
                   column(area("main_mission_title", height=30), space(4), area("mission1_title", 316, 90),
                          area("assist_mission_title", height=30), space(6), area("star1", 316, 90), space(),
                          name="task_panel"))))

shared(area("boss_drops_item", PAGE_WIDTH, 160,
            row(column(area("avater", 92, 92), area("boss_name"), width=110),
                column(area("drops_names", height=56), area("drops_items")), gap=8, pad=6)))

shared(dialog("map_task_target", 560, 280, row(area("image", 150, 150), area("text2"), gap=16), title=None,
              extras=area("text1", 340, 50).at("top", 70, -18)))

layout("datas/pumpkinTask.json", camp_dialog(
    "pumpkinTask", 760, 590,
    area("taskName", height=34),
    area("descriptionTitle", height=40), area("descriptionText", 620),
    area("targetTitle", height=40), area("targetText", 620, 50),
    area("rewardTitle", height=40),
    row(area("rewardPanel", None, None, area("rewardPair1", 160, 60),
             row(area("icon", 60, 60), area("level", 70, 60), area("rewardPair2", 140, 60),
                 area("rewardPair3", 140, 60))),
        area("startTaskBtn", 190), height=76)))


def mission_row(number):
    return backed(f"mission{number}", "setting_bg", None, 88,
                  row(area(None, 84, None, image(f"star{number}", "mm_empty_star")),
                      text(f"describe{number}", size=22, align="left"), area(f"starReward{number}", 230),
                      gap=8, pad=(4, 10)))


document("auto_datas/dialog/dg_map_task_result.json", window(
    720, 490, "map_result_title",
    row(caption(None, "map_result_reward", 28, width=200), area("mapReward", 340), height=70),
    *map(mission_row, (1, 2, 3))))
