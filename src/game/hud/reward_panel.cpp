/*
 * Shows rewards as pairs of icon and amount in a horizontal strip. Setting the rewards stores the
 * list, sizes and centres the view, and sets the count last. A blank pair from `makeView` gets its
 * content in `fillView`, which looks the reward up by index in the stored list. A pair works out
 * its own size again whenever its text changes.
 */
#include "game/hud/reward_panel.h"

#include <algorithm>

#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "game/items/item_base.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kIconWidth = 40;
constexpr float kNumberX = 43;

// The item's own picture wins; a reward without one gets the picture of its global type.
const ImageData* imageOf(const Reward& reward) {
    const ImageData* item = ItemBase::getImageData(reward.itemTypeId, reward.lookId);
    return item ? item : ResourceDataHelper::getItemUIImageData(GlobalType::Get(reward.getType()));
}

}  // namespace

RewardPair* RewardPair::create(const ImageData* image, const std::string& text) {
    return engine::create<RewardPair>(image, text);
}

bool RewardPair::init(const ImageData* image, const std::string& text) {
    image_ = image;
    return init(image ? ResourceDataHelper::createSpirte(*image) : engine::create<Sprite>(), text);
}

bool RewardPair::init(Sprite* icon, const std::string& text) {
    icon_ = icon;
    number_ = MyNumber::create(text, 20);
    for (Node* part : std::initializer_list<Node*>{icon_, number_}) {
        part->setAnchorPoint(Anchor::kLeft);
        addChild(part);
    }

    setCascadeOpacityEnabled(true);
    fitIcon();
    adjustContentSize();
    return true;
}

void RewardPair::setData(const ImageData* image, const std::string& text) {
    // The pointers are compared, so an unchanged picture keeps its sprite and only the number is
    // written.
    if (image != image_) {
        image_ = image;
        ResourceDataHelper::createSpirte(image, icon_);
        fitIcon();
    }

    number_->setString(text);
    adjustContentSize();
}

void RewardPair::fitIcon() {
    // An icon 80 wide gets scale 0.5. The empty sprite made for a null image has no width to
    // divide by.
    if (icon_->getWidth() > 0) icon_->setScale(kIconWidth / icon_->getWidth());
}

void RewardPair::adjustContentSize() {
    setContentSize({kNumberX + number_->getWidth(), std::max(kIconWidth, number_->getHeight())});
    icon_->setPosition(0, getHeight() / 2);
    number_->setPosition(kNumberX, getHeight() / 2);
}

RewardPanel* RewardPanel::addTo(MyWidgetLayer& owner, std::string_view where) {
    Node* frame = owner.widget(where);
    auto* panel = engine::create<RewardPanel>(
        frame->getContentSize(), GridOptions{.direction = ScrollDirection::Horizontal, .gap = 0});

    panel->fullSize_ = frame->getContentSize();
    panel->attachTo(owner, frame);
    return panel;
}

void RewardPanel::setData(RewardList rewards) {
    rewards_ = std::move(rewards);

    const int count = static_cast<int>(rewards_.size());
    // With rows 100 wide in a frame of 250, two rewards take 200 and start at x 25, while three
    // are cut to 250, start at 0 and scroll.
    const float width = std::min(count * getRowSize().width, fullSize_.width);
    setViewSize({width, fullSize_.height});
    setPositionX((fullSize_.width - width) / 2);
    setScrollEnabled(width == fullSize_.width);
    setCount(count);
}

Node* RewardPanel::makeView() {
    RewardPair* pair = RewardPair::create(nullptr, "");
    pair->setContentSize(WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("rewardPair"));
    return pair;
}

void RewardPanel::fillView(Node& view, int index) {
    const Reward& reward = *rewards_[index];
    const int count = reward.getCount();

    // A negative count brings its own minus; 0 reads "+0".
    static_cast<RewardPair&>(view).setData(imageOf(reward),
                                           HString::format(count < 0 ? "%d" : "+%d", count));
    // Centred only after `setData`, which changes the pair's width.
    view.setPositionX((getRowSize().width - view.getWidth()) / 2);
}

}  // namespace vh
