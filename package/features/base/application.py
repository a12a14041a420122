"""The application's settings, and the texts of the server link and the notifications."""

from kit.data import plain_file, strings

# Stays plain, since it holds the key to the files that are not. These keys suit a sample only: a
# publisher chooses its own.
plain_file("configs/app.conf", """\
# The world map's zoom, and how far past its edges it drags, in screens.
map.init_scale = 1.0
map.max_scale = 1.4
map.min_scale = 0.7
map.drag_limit = 0.1

# The game server, and the seconds to wait for it.
net.login_host = 127.0.0.1
net.login_port = 18650
net.heart_beat_gap = 30

# The pages behind the buttons of the settings and of the network error box.
contact.facebook = https://social.example/varnhollow
contact.twitter = https://news.example/varnhollow
contact.forum = https://forum.example/varnhollow
page.terms = https://varnhollow.example/terms
page.privacy = https://varnhollow.example/privacy

# Eight characters each, for images, tables and updates.
cipher.file_key = v4rnH0lw
cipher.file_iv = c4mpF1re

# Shared with the server.
cipher.sign_phrase = the lanterns of Varnhollow never go out

# Goes along with every payment through Google Play.
store.google_key = zytbytkufa-qgablnw-zin-dpo
""")

plain_file("configs/version.conf", """\
version = 1.0.0
version_client = 1.0.0
versioncode = 1
""")

strings({
    "network_title": "Notice",
    "network_retry": "The server could not be reached. Try again?",
    "serverstop_title": "Maintenance",
    "serverstop_conten": "The server is closed for maintenance. Please come back a little later.",

    "n_days_before": "%dd ago",
    "n_hours_before": "%dh ago",
    "n_minute_before": "%d min ago",
    "right_now": "Just now",

    "pushNotification_power": "Your hero is rested and ready to march.",
    "pushNotification_amy": "Your recruits have finished their training.",
    "pushNotification_adsbox_refresh": "A new gift box is waiting in your camp.",
    "pushNotification_soldier_upgrade": "Your troops have finished their upgrade.",
    "pushNotification_nextday_1": "Coins are piling up in your camp. Come and collect them!",
    "pushNotification_nextday_3": "Your troops have had no orders for three days.",
    "pushNotification_nextday_5": "Five days away, and the raiders are growing bold.",
    "pushNotification_nextday_7": "A week has passed. Your camp needs its commander.",
    "pushNotification_nextday_15": "The camp fire is burning low. Will you come back?",
    "pushNotification_nextday_30": "A month has gone by, but your hero still keeps watch.",
})
