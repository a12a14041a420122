"""Sound effects and music. Pitches are semitones from middle C."""

from kit.sound import Note, run, sounds


def tap(pitch):
    return [Note("pluck", pitch, 0, 0.09, -3)]


def chime(*pitches, step=0.07):
    return run("bell", pitches, step, 0.4)


def fanfare(*pitches, step=0.13):
    return run("horn", pitches[:-1], step,
               step * 1.3) + [Note("horn", pitches[-1], step * (len(pitches) - 1), 0.6)]


def whoosh(pitch, slide, seconds=0.35):
    return [Note("wind", pitch, 0, seconds, slide)]


def thud(pitch):
    return [Note("drum", pitch, 0, 0.2, -10), Note("noise", pitch + 24, 0, 0.08, volume=0.6)]


def clang(pitch):
    return [Note("bell", pitch, 0, 0.3), Note("bell", pitch + 6.5, 0, 0.2),
            Note("noise", 40, 0, 0.05, volume=0.4)]


def shot(pitch):
    return [Note("noise", pitch, 0, 0.22, -20), Note("drum", pitch - 36, 0, 0.12, -12)]


def blast(pitch):
    return [Note("noise", pitch, 0, 0.8, -20), Note("drum", -18, 0, 0.5, -10)]


def zap(pitch, slide=12):
    return [Note("flute", pitch, 0, 0.3, slide),
            Note("bell", pitch + 12, 0.08, 0.35, slide / 2, 0.6)]


def groan(pitch):
    return [Note("horn", pitch, 0, 0.4, -9), Note("drum", -16, 0.3, 0.2, -6)]


def warp(direction):
    return whoosh(24, 18 * direction, 0.7) + chime(*(12, 16, 19, 24, 28)[::direction], step=0.09)


def in_folder(folder, notes_by_name, extension="mp3", **options):
    sounds({f"sound/{folder}{name}.{extension}": notes for name, notes in notes_by_name.items()},
           **options)


in_folder("", {
    "magic_attack_1": zap(10), "magic_attack_2": zap(14), "ogre_death": groan(-14),
    "pikeman_death": groan(-7), "shooter_death": groan(-2), "shooter_arrow": whoosh(36, -14, 0.2),
    "shooter_gun_1": shot(30), "shooter_gun_2": shot(25), "sword_element_1": zap(20, -6),
    "sword_element_2": zap(23, -6), "sword_fur_1": thud(-8), "sword_fur_2": thud(-5),
    "sword_metal_1": clang(22), "sword_metal_2": clang(25), "start/loglo": fanfare(0, 7, 12, 16),
})

in_folder("camp/", {
    "press": tap(14), "open": run("pluck", (7, 14), 0.06), "close": run("pluck", (14, 7), 0.06),
    "zeus": chime(28, 31, 36), "speedup": zap(7, 19),
    "tidy_backpackage": run("pluck", (4, 7, 4, 9), 0.05),
    "tomap": fanfare(-5, 0, 4), "unlock": chime(12, 19, 24), "sell": chime(26, 21),
    "buy_coin": chime(23, 28, 23, 28),
    "buy_zeus": chime(24, 28, 31, 36), "recruit/enter": run("drum", (-10, -10, -5, -10), 0.14),
    "recruit/transfer": fanfare(0, 4, 7), "recruit/unlock": fanfare(0, 5, 9, 12),
    "pumpkin/enter": run("flute", (9, 12, 8, 9), 0.12),
    "pumpkin/pumpkin1": run("horn", (4, 2, 4, 2), 0.08, 0.08),
    "pumpkin/pumpkin2": run("horn", (7, 4, 0), 0.1, 0.1),
    "campfire/enter": run("noise", (20, 34, None, 26, 38), 0.11, 0.06),
    "campfire/teleport_back": warp(-1), "campfire/chang_equip": clang(14),
    "campfire/refresh_equip": chime(14, 17, 21), "campfire/change_spell": zap(12, 5),
    "campfire/spell_levelup": chime(12, 16, 19, 24),
    "campfire/spell_unlock": chime(14, 18, 21, 26, 30),
    "blacksmith/enter": run("bell", (21, 21, None, 21), 0.2, 0.3),
    "blacksmith/cancel": run("pluck", (5, 0), 0.09), "blacksmith/get_equip": fanfare(4, 7, 12),
    "blacksmith/identify": clang(19),
})

in_folder("camp/slots/slots_", {
    "hold": tap(0), "release": thud(-2), "running": run("pluck", (12, 16, 19, 16) * 4, 0.07, 0.07),
    "stopping": thud(4), "win": chime(12, 16, 19, 24, 19, 24, 28),
}, "wav")

MAP_EFFECTS = {
    "bioscope": zap(16, 8), "transferBefore": warp(1), "transferAfter": warp(-1),
    "goThroug": whoosh(20, 10),
    "levelUp": fanfare(0, 4, 7, 12), "move": run("drum", (-9, -12), 0.16, 0.08),
    "openMail": whoosh(38, 6, 0.2),
    "openMinmap": whoosh(32, 8, 0.3), "switchMinmap": whoosh(35, -6, 0.2),
    "pickCoin": chime(23, 28), "pickBigCoin": chime(23, 28, 32, 35), "pickHp": chime(12, 16),
    "pickPower": chime(14, 21), "pickZeus": chime(31, 36), "pickItem": chime(16, 19, 23),
    "shop": chime(28, 24, 28, step=0.1),
    "dialogOpen": run("pluck", (9, 12), 0.06), "dialogSwitch": tap(17),
    "fighting": clang(20) + fanfare(-5, -5, 2),
    "enterHome": fanfare(7, 4, 0), "building": tap(7), "fight": clang(24), "flag": thud(2),
    "mapweapon_explosion": blast(14), "mapweapon_lighting": blast(34),
}
in_folder("map/effect/", MAP_EFFECTS)
in_folder("map/effect/", {name: notes for name, notes in MAP_EFFECTS.items()
                          if name.startswith("mapweapon")}, "wav")

in_folder("war/", {
    "goblinHitDead": blast(22), "useItem/usepickhpmp": chime(19, 24),
    "useItem/usehpmp": run("flute", (7, 12, 16), 0.07),
    "spell/spellstart": warp(1), "wallup": run("drum", (-20, -17, -15, -12), 0.09),
    "beginDrum": run("drum", (-14, None, -14, -14, -9), 0.15, 0.35),
    "victor": fanfare(0, 0, 0, 4, 7, 4, 7, 12),
    "lose": fanfare(3, 2, 1, -4, step=0.32), "useItem/301": chime(12, 17),
    "useItem/302": chime(14, 19), "useItem/303": blast(18), "useItem/304": chime(36, 33, 38),
    "useItem/305": whoosh(18, 14, 0.6), "useItem/306": zap(-2, -7),
    "useItem/307": chime(12, 16, 21),
})

# A class's voice: the bigger it is, the lower.
VOICES = {10: -14, 20: -7, 30: -2, 40: 1, 50: 8, 51: 10, 52: 12, 60: -9, 61: -8, 62: -10, 70: -19,
          80: -16, 90: -21,
          500: -12, 510: -17, 520: 5}
in_folder("war/dead/", {unit: groan(pitch) for unit, pitch in VOICES.items() if unit % 10 == 0},
          peak=0.2)
in_folder("war/shangchang/", {unit: thud(-10) + run("horn", (pitch, pitch + 5), 0.09, 0.14)
                              for unit, pitch in VOICES.items()}, peak=0.2)

# Dozens of these sound at once.
in_folder("war/hit/", {
    10: thud(-7), 20: clang(26), 30: shot(31), 31: shot(24), 32: whoosh(38, -14, 0.18), 40: zap(9),
    41: chime(19, 24),
    42: zap(16), 50: whoosh(16, 16), 60: clang(19), 70: whoosh(10, -8), 80: zap(0, -8),
    90: thud(-14), 500: clang(15),
    510: thud(-11), 520: zap(19), 901: clang(9), 902: thud(-18), 903: blast(8),
    904: whoosh(42, -20), 905: clang(4),
}, peak=0.14)

# Each race's spells have a manner of their own, and each spell its pitch.
for first_id, count, paint in ((1000, 9, lambda step: zap(step - 4, -10) + whoosh(16, -8, 0.5)),
                               (1100, 10, lambda step: blast(8 + 2 * step)),
                               (1200, 9, lambda step: chime(12 + step, 19 + step, 24 + step)),
                               (1400, 8, lambda step: zap(2 + step, 14)),
                               (1500, 50, lambda step: blast(4 + step // 3))):
    in_folder("war/spell/", {first_id + step: paint(step) for step in range(count)
                             if step % 10 < 5 or count <= 10})


def tune(path, beat, chords, melody, voice="flute", drums=False):
    """A quiet loop: a bar of four beats for each chord (root, third), and a melody note a beat."""
    notes = run(voice, melody, beat, beat * 1.7, volume=0.7)
    for bar, (root, third) in enumerate(chords):
        start = bar * 4 * beat
        notes += run("pluck", [root + step for step in (0, 7, 12, third + 12, 12, 7, third, 7)],
                     beat / 2, beat, start, 0.4)
        notes.append(Note("flute", root - 12, start, beat * 4, volume=0.5))
        if drums:
            notes += run("drum", (-20, None, -13, None, -20, -20, -13, None), beat / 2, 0.2, start)
    sounds({f"sound/{path}.mp3": notes}, peak=0.16, loop_seconds=len(chords) * 4 * beat)


C, D_MINOR, E, E_MINOR, F, G, A_MINOR = (-12, 4), (-10, 3), (-8, 4), (-8, 3), (-7, 4), (-5, 4), (-3,
                                                                                                 3)
_ = None

tune("camp/camp", 0.6, (C, A_MINOR, F, G, C, E_MINOR, F, G),
     (4, _, 7, 12, 9, _, 4, _, 5, 9, 12, 9, 7, _, _, _, 4, 7, 12, 16, 11, _, 7, _, 9, 12, 9, 5, 2,
      _, 7, _))
tune("start/camp", 0.7, (F, C, D_MINOR, G), (9, _, 12, _, 7, _, 4, _, 5, 9, 14, 12, 11, _, 7, _),
     "bell")
tune("map/backgroud/1", 0.5, (G, C, G, D_MINOR, G, C, F, G),
     (7, 11, 14, _, 12, 16, 12, _, 11, 7, 11, 14, 9, _, 5, _, 7, 11, 14, 19, 16, _, 12, _, 9, 12, 9,
      5, 7, _, _, _))
tune("map/backgroud/2", 0.75, (A_MINOR, F, D_MINOR, E),
     (9, _, 12, 11, 9, _, 5, _, 2, 5, 9, _, 8, _, 4, _), "bell")
tune("map/backgroud/3", 0.55, (E, F, E, D_MINOR),
     (4, 5, 8, _, 9, 8, 5, _, 8, 11, 12, 11, 9, 5, 4, _), "pluck", True)
tune("war/fightPre", 0.55, (A_MINOR, A_MINOR, F, E),
     (-3, _, _, 0, 4, _, _, _, 5, _, 0, _, -1, _, _, _), "horn", True)
tune("war/fight", 0.38, (A_MINOR, F, G, A_MINOR, A_MINOR, F, D_MINOR, E),
     (9, 9, 12, 9, 5, _, 9, _, 7, 7, 11, 14, 12, _, 9, _, 9, 9, 12, 16, 17, _, 12, _, 14, 12, 9, 5,
      8, _, 4, _), "horn", True)
