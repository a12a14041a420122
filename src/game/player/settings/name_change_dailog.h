#pragma once

#include <memory>

#include "core/net/reply.h"
#include "game/player/create_hero/create_name_board.h"

namespace vh {

class ItemBase;

/// Renames the hero, which uses up a name tag of the bag.
class NameChangeDailog : public NameBoard {
public:
    /// `onItemUsed` lets the backpack refresh itself.
    bool init(std::shared_ptr<ItemBase> nameTag, Callback<void()> onItemUsed);

private:
    void onNameGiven(const std::string& name) override;
    void onChange(const Reply& reply);
    void useUpNameTag();

    std::shared_ptr<ItemBase> nameTag_;
    Callback<void()> onItemUsed_;
    std::string requestedName_;
};

}  // namespace vh
