"""The player's pets: getting them, choosing one for battle, their skills and their products."""

from base import Refusal, login_members, request, seed
from features import _purse, _tally
from features._items import PET_SOUL
from features._rewards import Kind, takes

PET_TABLE = "configs/pet.conf"
FIRST_PET = 1
# The "money_type" of pet experience. Its last digit is the pet's type.
PET_EXPERIENCE = range(11, 21)


def configured(call, kind):
    pets = call.package.table(PET_TABLE)["pet_conf"]["pets"]
    if not 1 <= kind <= len(pets):
        raise Refusal("there is no such kind of pet")
    return pets[kind - 1]


def find(call, **wanted):
    """The first pet that has these members, or None."""
    return next((pet for pet in call.account["pets"] if wanted.items() <= pet.items()), None)


def named_pet(call):
    pet = find(call, id=call.body.int("pet_id"))
    if pet is None:
        raise Refusal("the player has no such pet")
    return pet


def adopt(call, kind, pet_id=None):
    """The player's pet of a kind, new unless there is one."""
    if pet := find(call, pet_type=kind):
        return pet

    first_skills = configured(call, kind)["skills"][0]
    pet = {"id": pet_id or kind, "pet_type": kind, "level": 1, "exp": 0, "equipped": False,
           "skills": [{"type": skill, "level": 1} for skill in first_skills], "products": None}
    call.account["pets"].append(pet)
    return pet


def gain_experience(call, pet, amount):
    """A pet never outgrows the hero."""
    needs = configured(call, pet["pet_type"])["level_exp"]
    _tally.add(pet, "exp", amount)
    while pet["exp"] >= (need := needs[min(pet["level"], len(needs)) - 1]):
        if pet["level"] < call.account["hero"]["level"]:
            pet["level"] += 1
            pet["exp"] -= need
        else:
            pet["exp"] = need - 1


@seed("new")
def no_pets_yet(call):
    call.account["pets"] = []


@seed("veteran")
def an_old_friend(call):
    adopt(call, FIRST_PET).update(level=12, equipped=True)


@login_members
def pets(call):
    return {"pet_data": {"pets": call.account["pets"]}}


@request("EquipPet")
def equip(call):
    chosen = named_pet(call)
    for pet in call.account["pets"]:
        pet["equipped"] = pet is chosen


@request("BuyPet")
def buy(call):
    kind = call.body.int("pet_type")
    if find(call, pet_type=kind):
        raise Refusal("the player has that pet already", code=1)
    _purse.pay(call, zeus=configured(call, kind)["cost_zeus"])
    return {"data": {"pet_id": adopt(call, kind)["id"]}}


@request("UnlockPet")
def unlock(call):
    return {"data": {"pet_id": adopt(call, call.body.int("pet_type"))["id"]}}


def pay_for_skill(call):
    _purse.must_pay(call, call.body, coins=call.body.int("cost_money", 0, low=0),
                    items={PET_SOUL: call.body.int("cost_pet_skill_soul", low=0)})
    _purse.accept_totals(call, call.body)


@request("UnlockPetSkill")
def learn_skill(call):
    pet, skill = named_pet(call), call.body.int("skill_type")
    teachable = sum(configured(call, pet["pet_type"])["skills"], [])
    if skill not in teachable or any(known["type"] == skill for known in pet["skills"]):
        raise Refusal("the pet cannot learn that")
    pay_for_skill(call)
    pet["skills"].append({"type": skill, "level": 1})


@request("LevelupPetSkill")
def raise_skill(call):
    pet, wanted = named_pet(call), call.body.int("skill_type")
    skill = next((known for known in pet["skills"] if known["type"] == wanted), None)
    if skill is None:
        raise Refusal("the pet has not learnt that")
    pay_for_skill(call)
    skill["level"] = call.body.int("skill_level", low=skill["level"] + 1, high=pet["level"])


def named_products(call, pet_id):
    """What the pet has gathered and not yet brought home."""
    pet = find(call, id=pet_id)
    return (pet or {}).get("products") or {"main": [], "sub": []}


@takes(Kind.PET)
def take_pet(call, reward, _entry):
    adopt(call, reward["pet_type"], reward.get("pet_id"))


@takes(*((Kind.CURRENCY, money_type) for money_type in PET_EXPERIENCE))
def take_experience(call, reward, _entry):
    if pet := find(call, pet_type=reward["money_type"] % 10):
        gain_experience(call, pet, reward["num"])
