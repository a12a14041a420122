#pragma once

#include <array>

#include "ui/layout/ui_helper.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh {

class CampUI;

/// The player's own buttons, which unfold from the screen's bottom left corner.
class FoldingMenu : public Trackable {
public:
    enum Item { kBackpack, kEquipment, kPet, kSkill, kMail, kChat, kSettings, kItemCount };

    static constexpr float kFoldSeconds = 0.2f;

    /// It starts folded.
    explicit FoldingMenu(CampUI& hud);

    RectNotifyButton* getSpreadButton() const { return spread_; }
    /// The pet's is null until pets have been met.
    RectNotifyButton* getButton(Item item) const { return entries_[item].button; }
    /// All but the spread button.
    UIHelper::Nodes getPersonalButtons() const;

    /// True from the start of unfolding to the start of folding.
    bool isOpen() const { return isOpen_; }
    void open();
    void close();
    void checkNotify();

private:
    struct Entry {
        RefPtr<RectNotifyButton> button;
        engine::Vec2 openPosition;
    };

    void addButtons(CampUI& hud);
    void lineUp(bool vertical, std::initializer_list<Item> items);
    void slide(bool open);
    void settle();

    RefPtr<RectNotifyButton> spread_;
    std::array<Entry, kItemCount> entries_;
    bool isOpen_ = false;
};

}  // namespace vh
