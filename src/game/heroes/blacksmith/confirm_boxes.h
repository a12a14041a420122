#pragma once

#include <memory>

#include "game/heroes/blacksmith/blacksmith_box.h"

namespace vh {

class ItemEquip;

/// Asks before the blacksmith identifies a piece: its picture, its price and how long it takes.
class IdentifyMessageBox : public BlacksmithBox {
public:
    static IdentifyMessageBox* showConfirm(BoxCallback callback, std::shared_ptr<ItemEquip> equip);

    IdentifyMessageBox() : BlacksmithBox("ms_identify_identify") {}
    bool init(BoxCallback callback, std::shared_ptr<ItemEquip> equip);

private:
    std::shared_ptr<ItemEquip> equip_;
};

/// Asks before a legend piece is forged from materials.
class ComposeEquipMessageBox : public BlacksmithBox {
public:
    static ComposeEquipMessageBox* showConfirm(BoxCallback callback,
                                               std::shared_ptr<ItemEquip> pattern);

    ComposeEquipMessageBox() : BlacksmithBox("ms_identify_compose_equip") {}
    bool init(BoxCallback callback, std::shared_ptr<ItemEquip> pattern);

private:
    ItemPtr normal_;
    ItemPtr core_;
};

/// Asks before a piece is melted down, and shows the least that it brings.
class RecycleMessageBox : public BlacksmithBox {
public:
    static RecycleMessageBox* showConfirm(BoxCallback callback, std::shared_ptr<ItemEquip> equip);

    RecycleMessageBox() : BlacksmithBox("ms_identify_recycle") {}
    bool init(BoxCallback callback, std::shared_ptr<ItemEquip> equip);

    /// Whether the core material shows: only good identified pieces bring it.
    bool showsCore() const { return showsCore_; }

private:
    ItemPtr normal_;
    ItemPtr core_;
    bool showsCore_ = false;
};

}  // namespace vh
