#pragma once

#include <memory>

#include "ui/dialogs/box_result.h"

namespace vh {

class ItemEquip;

/// What the screens that show a piece of equipment start for it the same way.
namespace equip_work {

/// Asks the price of the blacksmith's work on a bag piece, unless a toast says why it cannot be
/// done. The caller starts the work on OK.
bool offerIdentify(const std::shared_ptr<ItemEquip>& equip, BoxCallback onAnswer);
bool offerRecycle(const std::shared_ptr<ItemEquip>& equip, BoxCallback onAnswer);

/// Hands a bag piece to the blacksmith once the player has paid: false when it has left the bag
/// or every work slot has been taken meanwhile.
bool identify(const std::shared_ptr<ItemEquip>& equip);
bool recycle(const std::shared_ptr<ItemEquip>& equip);

/// The upgrade dialog for a piece, normal or to the top, or a toast that it cannot go higher now.
/// `onRaised` runs after each step, while the dialog stays open.
void upgrade(const std::shared_ptr<ItemEquip>& equip, bool toTop, Callback<void()> onRaised);

}  // namespace equip_work

}  // namespace vh
