#pragma once

#include "game/heroes/blacksmith/blacksmith_box.h"

namespace vh {

class ItemEquip;

/// Shows what came out of the blacksmith: an identified or recycled piece, a gem that was composed
/// or set, with its level and its attributes. Its close button answers OK.
class CompleteIdentifyMessageBox : public BlacksmithBox {
public:
    /// The open one, for the guide, which presses OK for a new player.
    static inline WeakPtr<CompleteIdentifyMessageBox> s_instance;

    /// An empty title is "identify_complete".
    static CompleteIdentifyMessageBox* showConfirm(BoxCallback callback, ItemPtr item,
                                                   const std::string& title = "");

    CompleteIdentifyMessageBox() : BlacksmithBox("ms_identify_complete") {}
    bool init(BoxCallback callback, ItemPtr item, const std::string& title);

    /// What the box shows: the item, or the gem that a removal kept instead of the piece.
    const ItemPtr& getShownItem() const { return shown_; }

private:
    void updateItemInfo();
    /// The gem that a piece waiting in the gem chooser's preview receives.
    int previewGem() const;

    ItemPtr item_;
    ItemPtr shown_;
};

/// What a gem removal kept: the piece, the gem, or both side by side.
class DismantleCompleteMessageBox : public BlacksmithBox {
public:
    static DismantleCompleteMessageBox* showConfirm(BoxCallback callback,
                                                    std::shared_ptr<ItemEquip> equip,
                                                    const std::string& title = "");

    DismantleCompleteMessageBox() : BlacksmithBox("ms_dismantle_complete") {}
    bool init(BoxCallback callback, std::shared_ptr<ItemEquip> equip, const std::string& title);

private:
    void showPiece(std::string_view cell, std::string_view name, const ItemPtr& item);

    ItemPtr gem_;
};

/// The materials that a recycling brought.
class RecycleCompleteMessageBox : public BlacksmithBox {
public:
    static RecycleCompleteMessageBox* showConfirm(BoxCallback callback, int normal, int core,
                                                  bool showCore);

    RecycleCompleteMessageBox() : BlacksmithBox("ms_recycle_complete") {}
    bool init(BoxCallback callback, int normal, int core, bool showCore);

private:
    ItemPtr normal_;
    ItemPtr core_;
};

}  // namespace vh
