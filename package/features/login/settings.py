"""The settings, the account box and the gift codes."""

from kit.art import image_files
from kit.builder import document, text_button, window
from kit.colors import GREEN
from kit.data import strings
from kit.layout import area, column, dialog, layout, row, shared
from kit.painters import button, icon, on

layout("datas/ui_settings.json", dialog("settings", 800, 590, area("panel")))


def switch(name):
    return row(area(f"{name}_label"), area(f"{name}_btn", 110, 48), gap=10)


def button_place(name, x, y):
    return area(name, 320, 64).xy(x, y)


shared(
    # The buttons count their lines upwards from the two hidden ones, which lie behind the contacts.
    area("setting_panel", 718, 484,
         column(row(area("play_id"), area("version_label"), height=36),
                row(switch("music"), switch("sound"), height=68, gap=38),
                row(switch("notify"), switch("country"), height=68, gap=38),
                height=190, gap=6).at("top"),
         button_place("feedback_btn", 14, 130),
         button_place("privacy_policy_btn", 14, 50), button_place("termsofservice_btn", 384, 50),
         area("btns_panel", 718, 104, area("group_btns", 560, 76)).at("bottom", 0, 4)),

    dialog("account_manager", 680, 440,
           row(area("hero", 200, 170),
               column(area("name", height=44), area("level", height=44), area("playId", height=44)),
               gap=30, pad=(0, 30)),
           row(area("facebook_btn", 280, 68), area("gamecenter_btn", 280, 68), height=90, gap=24),
           title="title"),
)

document("auto_datas/messagebox/mg_cdkey_input.json", window(
    560, 290, "cdkey_setting", area("editbox_widget", 460, 56), text_button("ok_btn", "ok"), gap=24))

image_files({"image/spIcon/forum.png": on(button(72, 72, GREEN), "📜", 0.6),
             "image/spIcon/acount_facebook.png": icon("👥", 40),
             "image/spIcon/account_dorva.png": icon("🏮", 40)})

strings({
    "settings": "Settings",
    "current_version": "Version",
    "music": "Music",
    "sound_effect": "Sounds",
    "_notification": "Reminders",
    "country": "Show flag",
    "feedback": "Feedback",
    "account_manager": "Account",
    "language_choose": "Language",
    "cdkey_setting": "Gift code",
    "the_terms_of_service_agreement": "Terms of service",
    "privacy_policy": "Privacy policy",

    "_id": "ID: ",
    "name_colon": "Name: ",
    "level_colon": "Level: ",
    "show_user": "My profile",
    "facebook_login": "Facebook",
    "_login": ": log in",
    "_logout": ": log out",
    "delete_account": "Delete account",
    "delete_confirm": "Your hero, your army and all that you own will be gone for good. "
                      "Delete this account?",

    "cdk_success": "The code is good! Your gift will be there the next time you log in.",
    "cdk_error_1": "There is no such gift code.",
    "cdk_error_2": "You have used this gift code already.",
})
