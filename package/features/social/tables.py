from kit.data import plain_file, table

table("configs/camp.conf", {"camp": {"friend": {
    "max_num": 30, "present_max_times": 10, "receive_max_times": 10,
    "gift_value": {"zeus": 2, "actionpoint": 10},
}}})

# What players may not type. A publisher supplies the real list.
FORBIDDEN = ("dunderhead", "nincompoop", "cheap gems", "free gems", "Game Master")

plain_file("strings/sensitive_dorva.strings",
           "/* Only the keys count. */\n" + "".join(f'"{word}" = "***";\n' for word in FORBIDDEN))
