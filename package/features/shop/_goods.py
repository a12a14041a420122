"""Rewards, as the triples that the tables hold."""

HP_POTION, MP_POTION = 201, 202
SOLDIER_SOUL, MATERIAL, CORE_MATERIAL, SLOT_COIN, SPELL_SOUL, PET_FOOD = range(1901, 1907)


def _triple(kind, which, amount):
    return {"t0": kind, "t1": which, "t2": amount}


def potion(item_type, count):
    return _triple(0, item_type, count)


def scrolls(spell_id, count):
    return _triple(1, spell_id, count)


def coins(amount):
    return _triple(3, 0, amount)


def zeus(amount):
    return _triple(3, 1, amount)


def gems(item_type, count=1):
    return _triple(4, item_type, count)


def troops(class_id, count):
    return _triple(6, class_id, count)


def legend(suit_id, part):
    return _triple(7, suit_id, part)


def stock(item_type, count):
    """Souls, materials and slot coins."""
    return _triple(10, item_type, count)
