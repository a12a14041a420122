#pragma once

#include "util/json_util.h"

namespace vh {

class ItemEquip;

/// Pays for raising a piece, plain or legend, by one level or to the player's, and reports it with
/// `op`, which names the piece. The screens check the price, so a player who cannot pay it has a
/// model that is out of step, and logs in again.
void upgradeEquipment(ItemEquip& piece, bool toTop, Json::Value op);

}  // namespace vh
