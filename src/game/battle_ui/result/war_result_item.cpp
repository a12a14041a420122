/*
 * Draws one cell of the result's reward strip and explains it on request. setData keeps the reward
 * and builds a picture to suit its kind: a framed one for equipment and pets, a captioned one for
 * tips, and an amount for the rest. showPopDesc later describes the same kept reward, so it has to
 * follow setData.
 */
#include "game/battle_ui/result/war_result_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/battle_ui/model/result_rewards.h"
#include "game/heroes/model/pets/pet.h"
#include "game/hud/equip_effect.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/item_base.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr Size kCellSize{150, 110};
/// An advice tip's caption is wider than its picture; at this scale neighbours' captions part.
constexpr float kTipScale = 0.8f;
constexpr float kFrameSize = 96;
constexpr int kAmountIconHeight = 56;

}  // namespace

bool WarResultItem::init() {
    setContentSize(kCellSize);
    return true;
}

// The result dialog uses this too, for the amounts shown after a defeat. A negative lookId counts
// as 0.
const ImageData* WarResultItem::getPicture(const Reward& reward) {
    return ItemBase::getImageData(reward.itemTypeId, std::max(reward.lookId, 0));
}

// A cell can be filled more than once, so the old content goes first. reward_ is set before the
// switch because createAmount reads it and takes no argument.
void WarResultItem::setData(const NewReward& reward) {
    reward_ = reward;
    removeAllChildren();

    Node* content = nullptr;
    switch (reward.kind) {
        case NewReward::Kind::Equipment:
            content =
                createFramed(ResourceDataHelper::createSpirte(getPicture(reward)), reward.color);
            if (reward.equip) EquipEffect::create(content)->setData(reward.equip);
            break;
        case NewReward::Kind::Pet:
            content = createFramed(Sprite::createWithFrameName(HString::format(
                                       "pet_icon_%d.png", Pet::lookOf(reward.itemTypeId))),
                                   item_color::kWhite);
            break;
        case NewReward::Kind::Tip:
            content =
                ImageMyLabelPair::create(Sprite::createWithFrameName(reward.iconFrameName),
                                         tr(reward.captionKey), 20, ImageNumberPair::Side::Below);
            content->setScale(kTipScale);
            break;
        default: content = createAmount();
    }

    UIHelper::shrinkToFit(content, kCellSize);
    UIHelper::addNodeAt(this, content, Anchor::kCenter);
}

// The frame is a square of 96 and the picture is scaled to a height of 80, which leaves 8 free
// above and below.
Node* WarResultItem::createFramed(Sprite* picture, int color) {
    Node* frame = create<Node>();
    frame->setContentSize({kFrameSize, kFrameSize});
    UIHelper::setBackground(frame, HString::format("reward_color_%d", color), {20, 20, 1, 1});

    UIHelper::setScaleAsHeight(kFrameSize - 16, picture);
    UIHelper::addNodeToCenter(frame, picture);
    return frame;
}

Node* WarResultItem::createAmount() const {
    // A doubled reward carries the full count, so half of it is written: 600 becomes 300, and the
    // pair below gets the doubling sign.
    const bool doubled = isShownDoubled(reward_);
    const std::string amount = std::to_string(reward_.getCount() / (doubled ? 2 : 1));
    Sprite* picture = ResourceDataHelper::createSpirte(getPicture(reward_));

    if (reward_.isLegend) {
        Node* frame = createFramed(picture, reward_.color);
        Sprite* cover = ResourceDataHelper::createSpirte(image_ui_item_legend_fragment_cover);
        UIHelper::addNodeToCenter(frame, cover, 1);
        UIHelper::addNodeAt(frame, MyNumber::create(amount, 24), Anchor::kBottomRight, 2);
        return frame;
    }

    auto* pair = ImageNumberPair::create(picture, amount, 26, ImageNumberPair::Side::Below);
    pair->setIconScaleByHeight(kAmountIconHeight);

    if (doubled) {
        Sprite* sign = Sprite::createWithFrameName("icon_doubletimes");
        UIHelper::addNodeAt(pair, sign, Anchor::kBottomRight);
        // The sign is first anchored in the pair's corner, then moved by its own width and 2 more,
        // to stand beside the pair and not over it.
        UIHelper::moveNode(sign, {sign->getWidth() + 2, 0});
    }
    return pair;
}

void WarResultItem::showPopDesc() {
    const RewardTexts texts = describeReward(reward_);
    // A title or a text alone is enough to open the description; only when both are empty does
    // nothing appear.
    if (texts.title.empty() && texts.text.empty()) return;

    PopItemDesc::showDescPop(this, texts.title, texts.text, 400);
}

}  // namespace vh
