#pragma once

#include "game/player/model/reward.h"
#include "ui/lists/item_grid.h"

namespace vh {

/// A reward's picture, 40 wide, with its amount at the right. It is placed by its corner.
class RewardPair : public engine::Layer {
public:
    static RewardPair* create(const ImageData* image, const std::string& text);
    bool init(const ImageData* image, const std::string& text);
    bool init(engine::Sprite* icon, const std::string& text);

    void setData(const ImageData* image, const std::string& text);

    engine::Sprite* getIcon() const { return icon_; }
    MyNumber* getNumber() const { return number_; }

private:
    void fitIcon();
    void adjustContentSize();

    const ImageData* image_ = nullptr;
    RefPtr<engine::Sprite> icon_;
    RefPtr<MyNumber> number_;
};

/// A strip of rewards. A few stand in its middle; more than fit scroll.
class RewardPanel : public ItemGridBase {
public:
    /// Fills the rectangle `where` of the owner's layout.
    static RewardPanel* addTo(MyWidgetLayer& owner, std::string_view where);

    void setData(RewardList rewards);

private:
    engine::Node* makeView() override;
    void fillView(engine::Node& view, int index) override;

    RewardList rewards_;
    engine::Size fullSize_;
};

}  // namespace vh
