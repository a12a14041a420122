#pragma once

#include <vector>

#include "ui/effects/anim_item.h"

namespace vh {

class MyWidgetLayer;

/// The pumpkin on top of a result. After a win it strikes up one star after another; when it has
/// done, the dialog becomes normal.
class RenderHeadAnimItem : public Trackable, public AnimDelegate {
public:
    /// `rated` is the look of a win that counts stars.
    RenderHeadAnimItem(MyWidgetLayer& dialog, bool win, int rate, bool rated);

    void toBorn();
    void update(float dt);
    void onOver(const std::string& state) override;

private:
    struct Look {
        const char* entry;
        const char* stand;
    };

    void catchFire();
    void showPumpkinScore();
    AnimItem* addEffect(const ResourceData& record, std::string_view where, bool loop);

    MyWidgetLayer& dialog_;
    bool win_;
    Look look_;
    int hitCount_;

    RefPtr<AnimItem> figure_;
    std::vector<RefPtr<AnimItem>> chimneys_;
    std::vector<RefPtr<AnimItem>> stars_;
    /// The hits that have begun.
    int hitIndex_ = 0;
};

}  // namespace vh
