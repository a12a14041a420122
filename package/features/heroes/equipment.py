"""The hero's equipment dialog, the change of looks, and the viewer of another player's hero."""

from kit.data import strings

strings({
    "failed_to_view_player": "This hero cannot be looked at just now. Try again later.",
})
