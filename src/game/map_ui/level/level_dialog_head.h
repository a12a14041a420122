#pragma once

#include <vector>

#include "ui/effects/anim_item.h"

namespace vh {

class MyWidgetLayer;

/// The mascot on top of a dialog. He is born, lights the two chimneys, knocks in some pumpkins and
/// then stands cheering. The dialog's layout names the places, and its `update` calls this one.
class LevelDialogRenderHeadAnimItem : public Trackable, public AnimDelegate {
public:
    /// Without hits the chimneys only smoke.
    LevelDialogRenderHeadAnimItem(const ResourceData& figure, bool withHits, int hitCount,
                                  MyWidgetLayer& dialog);

    void toBorn();
    void catchFire();
    void showPumpkinScore(int index);
    void update(float dt);
    void onOver(const std::string& state) override;

    AnimItem* getHeadItem() const { return head_; }
    int getHitIndex() const { return hitIndex_; }

private:
    AnimItem* addEffect(AnimItem* effect, const std::string& where);

    MyWidgetLayer& dialog_;
    RefPtr<AnimItem> head_;
    /// The chimneys and the scores.
    std::vector<RefPtr<AnimItem>> effects_;
    bool withHits_;
    int hitCount_;
    int hitIndex_ = 0;
};

}  // namespace vh
