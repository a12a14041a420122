#pragma once

#include <string>
#include <vector>

#include "game/items/item_base.h"
#include "ui/dialogs/message_box_base.h"

namespace vh {

class AnimItem;
class RewardPair;
class UnidentifyedItem;

/// What the blacksmith's boxes share: a layout of their own, a title, an OK button, item cells that
/// show only their pictures, the price and time of a work, and the glow that greets a result.
class BlacksmithBox : public MessageBoxBase {
public:
    void toNormal() override;
    void toFinish() override;

protected:
    explicit BlacksmithBox(std::string layout) : layout_(std::move(layout)) {}

    bool initBox(const std::string& title, BoxCallback callback);
    WidgetLayout* createRootWidget() override { return loadLayout(layout_); }

    /// A cell of the item on the holder, scaled to it.
    UnidentifyedItem* addCell(std::string_view where, const ItemPtr& item, bool keepGem = false);
    /// The coin price and the time of a work, on "coinpanel" and "timepanel".
    void addPriceAndTime(int coin, int seconds);
    /// The name in its quality's colour.
    void addName(std::string_view where, const ItemBase& item, float size);

    /// A box that shows a result: its close button answers OK, a tap outside does nothing, and its
    /// cells light up once it has opened.
    void presentResult(bool keepOkButton = false);
    void celebrate(UnidentifyedItem* cell);

private:
    void playCompleteEffect();

    std::string layout_;
    std::vector<WeakPtr<UnidentifyedItem>> celebrated_;
    std::vector<WeakPtr<AnimItem>> glows_;
    bool celebrating_ = false;
};

}  // namespace vh
