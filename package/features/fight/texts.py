"""What the fight's course, the tutorial and the formation editor say."""

from kit.data import strings

strings({
    "war_title": "Leave the field",
    "war_quite": "Turn back before the battle begins?",
    "war_fight_quite": "Sound the retreat? Every troop on the field will be lost.",
    "bossdefence_bossTalk": "Rest easy. Nothing gets past me.",
    "mine_monster_levelup": "The mine is yours! Its monsters guard it now, stronger than before.",
})

strings({
    "guide_war_title": "Skip the battle",
    "guide_war_content": "Leave the raiders to the old guard and go straight to your own hero?",

    "fight_guide_1_1": "Raiders on the road to Varnhollow! The old guard stands ready, but it needs a leader.",
    "fight_guide_1_2": "Our troops fight by themselves. The drum and the spells are yours.",
    "fight_guide_2_1": "Well fought! But more of them are coming, and our line has a gap.",
    "fight_guide_2_2": "A fresh pikeman has caught up with us. Find him a place.",
    "fight_guide_3_1": "Their chief at last. Bring up the archers, all six of them!",
    "fight_guide_4_1": "The raiders fled, and the old guard marched its last.",
    "fight_guide_4_2": "But the roads are still dark, and Varnhollow needs a champion.",
    "fight_guide_4_3": "Who will take up the banner?",

    "enter_startfight": "Strike the drum to start the battle!",
    "enter_kickspell": "This spell is ready. Tap it!",
    "enter_movespell": "Drag this spell onto their hero!",
    "enter_moveunit": "Drag the pikeman to where the finger points.",
    "enter_moveunit_2": "Drag the archers above the empty column,\nand they will fill all of it.",
})
