"""What a pet's skill cell says when the skill is out of reach."""

from kit.data import strings

strings({
    "unlock_pet_first": "Pet needed",
    "can_not_unlock_pet_lv_not_enough": "Pet too young",
})
