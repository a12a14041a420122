#pragma once

#include <vector>

#include "assets/skeleton/skeleton_factory.h"
#include "game/items/item_ids.h"
#include "ui/widgets/scale_button.h"

namespace engine {
class NineSlice;
}

namespace vh {

class ImageNumberPair;

/// One tool of the bag. A tool that is aimed starts when the finger comes down on it, so that it
/// can be dragged onto the map.
class BagItemButton : public ScaleButton {
public:
    bool init(engine::Node* picture, int itemType);

    int getItemType() const { return itemType_; }
    void selected() override;

private:
    int itemType_ = 0;
};

/// The row of tools that slides out of the menu's bag button. Its nodes are the menu's children.
class MapBagMgr : public engine::Ref {
public:
    // The tags of the bag's nodes, the menu's button for it included.
    static constexpr int kFirstTag = 128;
    static constexpr int kLastTag = 256;

    static constexpr int kNoAction = -1;

    bool init(engine::Node* menu, engine::Vec2 point);

    /// Called when a tool's button is pressed; `getActionKey` then gives its item type.
    void setTarget(Callback<void()> onPress) { onPress_ = std::move(onPress); }
    int getActionKey() const { return actionKey_; }

    bool isOpen() const { return open_; }
    /// Opens or closes it. While a tool is aimed, only by `force`.
    void doClick(bool force);

    /// A type that this map's bag does not offer is ignored.
    void setNum(int itemType, int count);
    void refreshNum();
    /// Null for a type that this map's bag does not offer.
    BagItemButton* getButton(int itemType) const;

    void update(float dt);

private:
    struct BagItem {
        int count = 0;
        RefPtr<BagItemButton> button;
        RefPtr<ImageNumberPair> label;
        /// Asks for a drag; only the aimed tools have one.
        AnimatedSkeleton hint;
    };

    void addItem(engine::Node& menu, int itemType);
    void itemCallback(int itemType);
    bool isSliding() const;
    void slideOut();
    void slideIn();

    engine::Vec2 home_;
    RefPtr<engine::NineSlice> board_;
    std::vector<BagItem> items_;
    Callback<void()> onPress_;
    int actionKey_ = kNoAction;
    bool open_ = false;
};

}  // namespace vh
