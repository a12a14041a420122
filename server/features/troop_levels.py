"""Unlocking, upgrading and transferring troops. The account lists only the classes that are unlocked."""

from base import Refusal, login_members, request, seed
from features import _army, _daily, _hero, _purse, _queues, _tables, chat_shares
from features._items import SOLDIER_SOUL

# The client counts an upgrade's time from when it sent the request; its timer ends a little
# before the server's.
CLOCK_SLACK = 30


def set_levels(call, levels):
    call.account["soldier_levels"] = {str(class_id): {"level": level} for class_id, level in levels.items()}


@seed("new")
def first_troops(call):
    set_levels(call, {20: 1, 30: 1})
    call.account["soldier_upgrade"] = None


@seed("veteran")
def seasoned_troops(call):
    set_levels(call, {10: 3, 20: 4, 30: 4, 40: 2, 50: 1, 60: 1})


@login_members
def soldier_levels(call):
    upgrading = {}
    if running := call.account["soldier_upgrade"]:
        upgrading[str(running["id"])] = {"level": running["level"],
                                         "remain_operate_time": max(running["ends_at"] - call.now, 0)}
    return {"soldier_levels": {"levels": call.account["soldier_levels"], "upgrading": upgrading}}


def level_of(call, class_id):
    return call.account["soldier_levels"].get(str(class_id), {}).get("level", 0)


def step_to(call, class_id, level):
    paths = _tables.camp_table(call)["arms_open_conf"][str(_hero.hero_class(call))]
    return paths.get(str(class_id), {}).get("levels", {}).get(str(level))


@request("UpgradeSoldier")
def start_upgrade(call):
    class_id, level = call.body.int("id"), call.body.int("level")
    step = step_to(call, class_id, level)
    if not step or level != level_of(call, class_id) + 1:
        raise Refusal("that is not the class's next level")
    if call.account["soldier_upgrade"]:
        raise Refusal("another upgrade is running")

    # Forced, the whole step is paid in zeus; otherwise in coins and souls, the coins and souls
    # that the player lacks bought with zeus. The time runs either way.
    if call.body.int("force", 0, low=0, high=1):
        must_pay(call, zeus=step["upgrade_zeus"])
    else:
        must_pay(call, coins=step["upgrade_silver"], items={SOLDIER_SOUL: step["upgrade_soul"]})
    _purse.accept_totals(call, call.body)
    call.account["soldier_upgrade"] = {"id": class_id, "level": level, "ends_at": call.now + step["upgrade_time"]}


@request("UpgradeSoldierOver")
def finish_upgrade(call):
    class_id, running = call.body.int("id"), call.account["soldier_upgrade"]
    if not running or running["id"] != class_id:
        raise Refusal("the class is not being upgraded")

    # Before its time an upgrade ends only when the time left is bought with zeus.
    if price := chat_shares.price_of_time(call, running["ends_at"] - call.now - CLOCK_SLACK):
        must_pay(call, zeus=price)
    _purse.accept_totals(call, call.body)
    call.account["soldier_levels"][str(class_id)] = {"level": running["level"]}
    call.account["soldier_upgrade"] = None
    _daily.count(call, _daily.Daily.UPGRADE_TROOPS)
    if running["level"] == 1:
        field(call, class_id)


def field(call, class_id):
    _queues.switch_line(call, class_id)
    _army.switch_line(call, class_id)


@request("SoldierTransfer")
def transfer(call):
    old_id, new_id = call.body.int("soldier_id"), call.body.int("transfer_id")
    if old_id // 10 != new_id // 10 or not level_of(call, new_id):
        raise Refusal("that is no unlocked class of the family")

    must_pay(call, coins=_tables.camp_table(call)["other"]["transfer_silver"])
    _purse.accept_totals(call, call.body)
    field(call, new_id)


def must_pay(call, *, coins=0, zeus=0, items=None):
    """The totals that the request carries show the price paid."""
    _purse.must_pay(call, call.body, coins=coins, zeus=zeus, items=items)
