#pragma once

#include <memory>

#include "game/heroes/blacksmith/blacksmith_box.h"

namespace vh {

class ItemEquip;
class Reply;

/// Offers to take a piece back to the level at which it was found, and shows the share of the
/// upgrade materials that comes back. It answers nobody: the screens hear "item_reset_fresh".
class ResetEquipMessageBox : public BlacksmithBox {
public:
    static constexpr const char* kTag = "c2s_reset";

    static ResetEquipMessageBox* showConfirm(std::shared_ptr<ItemEquip> equip);

    ResetEquipMessageBox();
    ~ResetEquipMessageBox() override;
    bool init(std::shared_ptr<ItemEquip> equip);
    void bnOkCallBack() override;

    int getNormalBack() const { return normal_; }
    int getCoreBack() const { return core_; }

private:
    bool hasRoom() const;
    void c2s_reset();
    void s2c_reset(const Reply& reply);

    std::shared_ptr<ItemEquip> equip_;
    int normal_ = 0;
    int core_ = 0;
    ItemPtr normalItem_;
    ItemPtr coreItem_;
};

/// The piece after its reset, with the materials that came back.
class CompleteResetMessageBox : public BlacksmithBox {
public:
    static CompleteResetMessageBox* showConfirm(std::shared_ptr<ItemEquip> equip, int normal,
                                                int core, const std::string& title = "");

    CompleteResetMessageBox() : BlacksmithBox("ms_identify_complete") {}
    bool init(std::shared_ptr<ItemEquip> equip, int normal, int core, const std::string& title);

private:
    ItemPtr normalItem_;
    ItemPtr coreItem_;
};

}  // namespace vh
