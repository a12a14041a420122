"""What a gift in the mailbox says, by its occasion."""

from kit.data import strings

OCCASIONS = {
    "weekly_pve": ("Arena Reward", "You took place %d in last week's arena."),
    "pvp_map": ("Battlefield Reward", "You took place %d on the battlefield."),
    "pvp_rank": ("Weekly Ranking", "You took place %d in last week's ranking."),
    "league_rank": ("League Ranking", "Your league took place %d last week."),
    "reset_map": ("A Fresh Start", "Your map was drawn anew. Take this for your trouble."),
    "unlock_soldier": ("New Recruits", "Your new troops come with a welcome gift."),
    "bundle_sales": ("Your Bundle", "Here is the bundle that you bought."),
    "accumulate_purchase": ("Patron's Reward", "Thank you for your purchases. This is for you."),
    "accumulate_consume": ("Big Spender", "The merchants thank you for your custom."),
    "gift_from_gvg_rank": ("League Bosses", "Your league took place %d against the bosses."),
    "gift_from_month_card_firstday": ("Season Pass", "Welcome! Here is the first gift of your pass."),
    "gift_from_month_card": ("Season Pass", "Here is today's gift from your pass."),
    "gift_pet": ("A New Companion", "Somebody small would like to travel with you."),
    "email_healer_point": ("The Healer's Blessing", "A healer has left you a blessing."),
    "mail_mine_product": ("From the Mines", "Your pet %s has brought this back from the mine."),
    "first_purchase_locked": ("First Purchase", "Here is the gift that was kept for your first purchase."),
}

# The packs of the shop. Several sizes of one pack share its name.
PACKS = {
    "Raider's Pack": ("pvp_attack",), "Defender's Pack": ("pvp_defence",), "Comeback Pack": ("pve_defeated",),
    "Limited Pack": ("limit1", "limit2"), "Jeweller's Pack": ("gem",), "Legend Pack": ("extra_suit",),
    "Smith's Pack": ("material",), "Master Smith's Pack": ("material2", "material21", "material22"),
    "Soldier Soul Pack": ("soldier_soul", "soldier_soul1", "soldier_soul2"),
    "Spell Soul Pack": ("spell_soul", "spell_soul1", "spell_soul2"),
    "Pet Soul Pack": ("pet_skill_soul", "pet_skill_soul1", "pet_skill_soul2"),
    "Troop Gem Pack": ("soldier_gem",), "Supply Pack": ("any_res", "any_res1"),
    "War Chest": ("league_war",), "Coin Pack": ("money", "money1", "money2"),
}

for name, packs in PACKS.items():
    OCCASIONS |= {f"gift_pack_{pack}": (name, f"Here is your {name}. Use it well!") for pack in packs}

for stem, (title, content) in OCCASIONS.items():
    strings({f"{stem}_title": title, f"{stem}_content": content})

strings({
    "pvp_rank_content_new": "In the %s you took place %d last week.",
    "first_purchase_title_mail": "First Purchase",
    "first_purchase_content_mail": "Thank you for your first purchase. This gift comes with it.",
    "kakao_gift": "A Gift from a Friend",
})

strings({f"cups_{stage}": f"{metal} Cup"
         for stage, metal in enumerate(("Wooden", "Bronze", "Silver", "Golden", "Crystal", "Dragon"))})
