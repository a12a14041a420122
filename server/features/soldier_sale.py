"""Senior soldiers sold for zeus before the player can recruit their class."""

from base import Refusal, request
from features import _army, _hero, _purse

WAR_TABLE = "configs/new_warconfig.conf"


def offer(call, class_id):
    """The class's price and the levels at which it is sold, or None."""
    grades = call.package.table(WAR_TABLE)["wrd_l"].get(str(class_id), {}).get("grade", {})
    return grades.get("1", {}).get("purchase")


@request("PurchaseSoldier")
def purchase(call):
    class_id = call.body.int("id")
    count = call.body.int("num", low=1)
    sale = offer(call, class_id)
    if not sale or not sale["level_lower"] <= _hero.level(call) <= sale["level_upper"]:
        raise Refusal(f"class {class_id} is not on sale")

    _purse.pay(call, zeus=sale["cost"] * count)
    _army.bring(call, class_id, count, _army.BOUGHT)
    return _purse.balances(call)
