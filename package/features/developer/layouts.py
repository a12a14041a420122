"""The developer's layout bench: its test box, and a dialog with a list of test cells."""

from kit.builder import backed, caption, document, text, text_button, window
from kit.data import strings
from kit.layout import area, row

# The code pins the discount badge to the middle of the box, between the story and the button.
document("auto_datas/mg_test_msgbox.json", window(
    520, 400, "test_box_title",
    text("story", "test_box_story", 22, height=56),
    area(None),
    text_button("okBtn", "ok")))

document("auto_datas/dg_test_dialog.json", window(640, 540, "test_dialog_title", area("listview")))


def test_cell(path, key):
    document(path, area(None, 560, 76, backed(None, "ui_boardnew", None, None,
                                               row(caption(None, key, 24, align="left"), pad=(0, 20)))))


test_cell("auto_datas/wg_test_listItem.json", "test_list_item")
test_cell("auto_datas/wg_test_scrollitem.json", "test_scroll_item")

strings({
    "test_box_title": "Test box",
    "test_box_story": "A box made from a builder document. Its button only says that it was pressed.",
    "test_dialog_title": "Test list",
    "test_list_item": "A cell of the test list",
    "test_scroll_item": "A cell of the test scroll",
})
