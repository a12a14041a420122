"""What all maps share: the price of walking, the shops' stock, and the model's texts."""

from kit.data import strings, table

HOUR = 3600

table("maps/map.conf", {
    "closePvp": False,
    # Each map scales both by its own ratios.
    "move": {"move_expend": 1.0, "move_recover": 20.0},
    "property": {str(item): {"num": stock, "cd": hours * HOUR} for item, stock, hours in (
        (201, 5, 1), (202, 5, 1), (203, 3, 2), (204, 2, 4), (206, 1, 4), (216, 2, 4), (217, 1, 8),
        (218, 1, 12), (222, 2, 2))},
})

strings({
    "map_dialog_head_2": "Old Gourd",
    "killed_by_pet": "%s chased this pack away.",
    "new_map_can_enter": "%s is open!",
    "open_countdown": "Opens in ",
    "close_countdown": "Closes in ",
    "get_healer_share_fail": "This healer has already moved on.",
})
