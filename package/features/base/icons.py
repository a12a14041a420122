"""The icons of menus, tabs, currencies and statistics."""

from features.base import _cast as cast
from kit import anatomy
from kit.art import frames
from kit.colors import BLUE, GOLD, GREEN, LEATHER, ORANGE, PURPLE, RED, STEEL, STONE, WOOD
from kit.drawing import Text, drawing
from kit.painters import board, chest, icon, icons, medallion, on, pile, potion, scroll
from kit.rigs.figures import face, portrait
from kit.scenery import flag, house, tent

COIN, ZEUS = "🪙", "💎"

# Currencies, beside a number
frames(icons(40, {
    "ui_item_coin ui_resources_coin ui_coin ui_coin.png sp_coin gold ui_resources_coin_fly": COIN,
    "ui_item_zeus ui_resources_zeus": ZEUS,
    "ui_item_medal": "🏅", "military_compe_medal": "🎖", "ui_dollar": "💵",
    "special_used_1901_little": "👻", "special_used_1905_little": "🔮",
    "image_fragment_little": "🧱", "image_fragment_adv_little": "💠", "ui_dogfood_little": "🍖",
    "league_contribution_little": "🔱", "member_contribution_little": "🍺",
    "healer_icon healer_icon.png": "💗", "ui_shoe": "👢", "rank_bg": "🏆",
    "sandclock_tiny": "⏳", "campinfo_union_tiny": "🛡", "ui_petworking": "⛏", "ui_locker": "🔒",
    "rookie_shield": "🔰", "ui_smallpumpkin": "🎃", "ui_write": "✏",
}))

# Currencies, as goods
frames(icons(72, {
    "ui_resources_coin_big ui_coin_big": COIN, "ui_zenus_big ui_zeusicon ui_tab_zeusicon": ZEUS,
    "ui_medal_big": "🏅", "military_compe_medal_big": "🎖", "league_contribution_big": "🔱",
    "special_used_1901 special_used_1901.png": "👻", "special_used_1902": "🧱",
    "special_used_1903": "💠", "special_used_1904": "🎟",
    "special_used_1905 special_used_1905.png": "🔮", "ui_dogfood": "🍖", "camp_unionbeer beer": "🍺",
    "ui_petexp ui_petexp.png": "🐾", "npc_goldbag": "💰", "image_material_pack": "📦 🧱",
    "season_pass": "🌙 💎", "banner_freezeus": "🎁 💎",
}))
frames({
    "ui_gray_zeus": icon(ZEUS, 72).gray(),
    "ui_gray_shoe": icon("👢", 40).gray(),
    "ui_smallpumpkinhole": icon("🎃", 40).tinted("#40302c"),
    "ui_pumpkinshow": icon("🎃", 54),
    "ui_pumpkinheadempty": icon("🎃", 54).tinted("#40302c"),
    **{f"ui_precious_zeus{count}": pile(ZEUS, count, 120) for count in range(1, 7)},
    "ui_precious_zeus7": on(chest(120, BLUE), ZEUS, 0.45),
    "ui_precious_zeus8": on(chest(120, PURPLE), ZEUS, 0.45),
    **{f"ui_precious_coin{size}": pile(COIN, count, 120) for size, count in enumerate((1, 3, 6))},
    "ui_precious_coin3": icon("💰", 120, COIN),
})

# Statistics
frames(icons(36, {
    "ui_symble_hp": "❤", "ui_symble_mp": "💧", "ui_symble_speed": "👟", "ui_symble_distance": "🎯",
    "ui_symble_time": "⏱", "ui_symble_size": "📐", "ui_symble_population": "👥",
    "ui_symble_bladearrow": "🗡", "ui_symble_impact": "💥", "ui_symble_energy": "⚡",
    "ui_symble_fur": "🐾", "ui_symble_iron": "🛡", "ui_symble_elements": "🌀",
}))

# Menus and tabs
frames(icons(62, {
    "ui_talk": "💬", "sandclock time": "⏳", "ui_symble_population_big": "👥", "ui_bag": "🎒",
    "ui_pet_icon": "🐶", "ui_mapsystem": "⚙", "brocast": "📣", "twoPink": "⚔", "ui_cupcoffee": "☕",
    "ui_campbutton_forge": "⚒", "ui_campbutton_identify image_identify": "🔍", "image_recycle": "♻",
    "ui_campbutton_quest ui_mini_map ui_dailytasticon": "📜", "ui_campbutton_shop": "🛒",
    "ui_campbutton_friends": "🤝", "ui_campbutton_mail": "✉", "ui_mapbuttonnew": "🧭",
    "blackmarket_icon": "🎩", "camp_handle_icon": "🎰", "camp_league_shop": "🛒 🛡",
    "ui_campfirebutton_equip ui_tab_heroarmor ui_tab_heroarmor.png ui_cloth_amor": "🛡",
    "ui_campfirebutton_skill ui_tab_skill": "📖", "ui_payspell": "📖 💎", "fantasized_armor": "🛡 ✨",
    "ui_tab_heroweapon ui_tab_heroweapon.png ui_cloth_knife": "🗡", "ui_tab_bag": "🎒",
    "ui_tab_heroring ui_tab_heroring.png": "💍", "ui_backpack_tab3": "🧪", "ui_red_king": "👑",
    "crown": "👑",
    "ui_barrackbutton_training": "🎯", "ui_barrackbutton_unlock": "🔓",
    "ui_barrackbutton_transfer": "🎓", "ui_button_save": "💾", "icon_aicontrol": "🪄",
    "ui_adjust": "🧰", "pvp_rank achievement_icon": "🏆", "ui_button_random": "🎲",
    "campinfo_formation chessman_edit": "♟", "chessman_eye": "♟ 👁", "eye_mine_res": "👁",
    "search_mine": "🔭", "ui_enter_mine": "⛏", "camp_fencesicon": "🚧",
    "task_rookie_icon ui_task_rookie": "🔰", "task_trials_icon ui_task_battletrials": "⚔",
    "task_aggressive_icon ui_task_aggressiveassault": "🔥", "campinfo_union_reinforce": "🛡 ⚔",
    "ui_gem_unit": "💎 🛡", "gem_compose gem_unit_compose": "💎 ✨",
    "gem_decorate gem_unit_decorate": "💍 💎", "gem_dismantle gem_unit_dismantle": "💎 🔨",
    "ui_skip_man": "🏃", "ui_drum": "🥁", "exp_double operate_exp_double": "⭐ ⏫",
    "operate_recruit_double": "🎯 ⏫", "operate_recover_double": "❤ ⏫", "operate_drop_double": "🎁 ⏫",
    "operate_coin_double": "🪙 ⏫", "camp_shield": "🛡", "ui_speed_up_buff": "👟 ⏫",
    "ui_pet_product_treasure_1": "🎁",
}))
frames({
    "ui_campbutton_pvp": medallion("⚔", RED, 104),
    "ui_campbutton_tomap": medallion("🗺", GREEN, 116),
    "ui_backtownbutton": medallion("⛺", GREEN, 116),
    "ui_scorllspell": scroll("✨", 62),
    "card_back": on(board(130, 180, PURPLE), "🎃", 0.6),
    "ui_image_soldiers": portrait(cast.PIKEMEN["pikeman_none"], 72),
    "campinfo_barracks": house(150, BLUE, "⚔").fitted(72),
    "campinfo_blacksmith": face(cast.SMITH, 72),
    "campinfo_hero": tent(100, BLUE).fitted(72),
    "campinfo_pumpkin": face(cast.PUMPKIN, 72),
    "campinfo_union": flag(70, PURPLE).fitted(72),
    "ui_button__itemhp": potion(60, RED),
    "ui_button__itemmp": potion(60, BLUE),
    "ui_button__itemhpgray ui_button__itemmpgray": potion(60, STONE),
    "ui_drumseffect": icon("💥", 48),
    "ui_drumstick1 ui_drumstick2": anatomy.club(LEATHER).scaled(0.7),
    **{f"player_rank_{rank}": medallion(drawing(Text(str(rank), 30)), fill, 56) for rank, fill in
       enumerate((GOLD, ORANGE, RED, PURPLE, BLUE, GREEN, STEEL, STONE, LEATHER, WOOD), 1)},
})

# Empty equipment slots. The legs' place shows "et_shoe" and the feet's "et_pants", so each
# draws what its place takes.
frames({names: icon(char, 64).tinted("#6b5444").faded(0.7) for names, char in {
    "et_weapon": "🗡", "et_helmet": "🪖", "et_cloth": "👕", "et_shoe elf_3 orc_3": "👖",
    "et_pants elf_4 orc_4": "👢", "et_decorate": "💍"}.items()})

# League skills
frames(icons(84, {f"league_spell_{name}": chars for name, chars in {
    "member_count": "👥", "donate_popu": "🤝", "leadership": "👑", "action_point": "👢",
    "recruit_boost": "🎯 ⏫", "donate_silver": "💰", "shop": "🛒", "attack": "⚔",
    "health": "❤"}.items()}),
    "ui_spellicon")
