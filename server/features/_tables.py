"""The package's tables that features of every level read. It imports no feature, so that any helper
may read them."""

CAMP_TABLE = "configs/camp.conf"


def camp_table(call):
    return call.package.table(CAMP_TABLE)["camp"]
