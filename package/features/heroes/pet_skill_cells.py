"""What a pet's skill cell says when the skill is out of reach."""

from kit.data import strings

# Short: the bag's row draws the cells small.
strings({
    "unlock_pet_first": "No pet",
    "can_not_unlock_pet_lv_not_enough": "Too young",
})
