#pragma once

#include <memory>

#include "assets/skeleton/skeleton_clip.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class HeroSpellPutOnView;
class MyPopView;
class PutonSpellItem;
struct SpellInfo;
enum class BoxResult;

/// The spell page of the tidy dialog: the hero's worn slots, a chooser for a tapped one, and the
/// offer to unlock the two bought slots. In the formation editor it changes the defence's spells.
class ChangeSpellItem : public MyWidgetLayer {
public:
    static ChangeSpellItem* create() { return engine::create<ChangeSpellItem>(); }
    ChangeSpellItem();
    ~ChangeSpellItem() override;
    bool init();

    void showPopView(PutonSpellItem& slot);
    bool isPopViewVisible() const;
    /// The chooser's choice.
    void swapItem(const SpellInfo& chosen);
    HeroSpellPutOnView& getPutOnView() const { return *putOn_; }

    void update(float dt) override;

private:
    std::vector<SpellInfo*> listSpellsFor(const PutonSpellItem& slot) const;
    bool postQuest(const SpellInfo& spell, int slot);

    void showPopBtns(PutonSpellItem& slot);
    void unlockSpellGridCallBack();
    void confirmToUnlockSpellGridCallback(BoxResult result);

    bool wantsTip() const;
    void updateTip(float dt);

    std::unique_ptr<HeroSpellPutOnView> putOn_;
    WeakPtr<MyPopView> popView_;
    PutonSpellItem* selected_ = nullptr;
    bool isEditing_ = false;

    SkeletonClip finger_;
    bool tipWanted_ = false;
    int tipIndex_ = -1;
};

}  // namespace vh
