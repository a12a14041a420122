/*
 * Shows money won or spent in two independent ways. One plays a skeleton effect on a node and
 * spells the amount by giving digit pictures to its bones; the other sends icons across the screen
 * to the resource bar and has the bar react.
 */
#include "game/camp/ground/money_figure.h"

#include <algorithm>
#include <cstdlib>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "game/camp/ground/bone_groups.h"
#include "game/camp/ground/camp_ground.h"
#include "game/hud/resources_ui.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/effects/stuff_fly_effect.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kDigitBones = 5;
constexpr int kLargestAmount = 99999;
constexpr float kFigureScale = 1.5f;

// Also makes the bone visible, because spellAmount hides the digit bones first. A skeleton without
// the bone is left as it is.
void showPicture(Skeleton& figure, const std::string& boneName, const std::string& picture) {
    Bone* bone = figure.findBone(boneName);
    if (!bone) return;

    bone->setVisible(true);
    bone->setAttachName(picture);
}

// For -250 the sign goes on "number", then 2, 5 and 0 on bone1 to bone3, while bone4 and bone5
// stay hidden. Zero shows neither sign nor digits.
void spellAmount(Skeleton& figure, int amount) {
    showNumberedBones(figure, "bone", kDigitBones, false);
    if (amount == 0) return showBones(figure, "number", false);
    if (amount < 0) showPicture(figure, "number", "ui_number_jian");

    int place = 0;
    // Clamping comes before abs, which would overflow on the lowest int, and keeps the digits
    // within the five bones.
    const int shown = std::abs(std::clamp(amount, -kLargestAmount, kLargestAmount));
    for (const char digit : std::to_string(shown)) {
        showPicture(figure, "bone" + std::to_string(++place), std::string("ui_number_") + digit);
    }
}

}  // namespace

AnimEffectItem* playMoneyFigure(Node* parent, Vec2 position, int amount, MoneyKind kind) {
    AnimEffectItem* effect = AnimEffectManager::Instance()->addAnimItem(
        spine_map_getitem, parent, position, CampGround::kEffectZOrder);

    Skeleton& figure = *effect->getSkeleton();
    figure.setScale(kFigureScale);
    showBones(figure, "double", false);
    // The enum's value is used directly as the attachment index, so its numbers must match the
    // skeleton.
    if (Bone* item = figure.findBone("item")) item->setAttachIndex(static_cast<int>(kind));

    spellAmount(figure, amount);
    return effect;
}

void flyMoneyToBar(Vec2 from, MoneyKind kind) {
    ResourcesUI* bar = ResourcesUI::instance();
    if (!bar) return;

    const bool isCoin = kind == MoneyKind::Coin;
    StuffFlyEffect* flight = StuffFlyEffect::showStuffFlyEffect(
        from, isCoin ? bar->getCoinIconWorldPos() : bar->getZeusIconWorldPos(),
        isCoin ? StuffFlyEffect::kCoin : StuffFlyEffect::kZeus);
    if (!flight) return;

    // The bar starts its animation at the first arrival, not when the whole flight is over.
    flight->setEventCallBack(StuffFlyEffect::FlyEvent::FirstArrived,
                             {bar, &ResourcesUI::startStuffFlyAnima});
}

}  // namespace vh
