"""Why a reward does not fit."""

from kit.data import strings

strings({
    "gain_bonus_money_overflow": "Your treasury is full. Spend some coins first.",
    "gain_bonus_used_overflow": "You cannot carry any more of this item.",
    "gain_bonus_scroll_overflow": "You cannot carry any more of this scroll.",
    "gain_bonus_gem_overflow": "You cannot carry any more of this stone.",
    "gain_bonus_lack_grid": "There is no room in your bag.",
})
