/*
 * Adds a pick-up effect through the shared effect manager and then dresses its skeleton for one
 * reward. The item bone gets the picture, the number bones spell the amount, and the scale is set
 * last. Bones are looked up by name, and one that the figure lacks is passed over.
 */
#include "ui/effects/fly_effect_helper.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "ui/effects/anim_effect_manager.h"
#include "util/hstring.h"

namespace vh {
namespace {

constexpr size_t kDigitBones = 5;
constexpr int kLargestAmount = 99999;

// The map's pick-ups share this figure's set-up pose and change it, so it is put back each time.
void resetScale(Bone& bone) {
    bone.getData().scaleX = 1;
    bone.getData().scaleY = 1;
}

void showItem(Skeleton& skeleton, const ImageData& image) {
    if (Bone* item = skeleton.findBone("item")) {
        resetScale(*item);
        item->setAttachName(image.name);
    }

    if (Bone* doubled = skeleton.findBone("double")) doubled->setEnable(false);

    if (Bone* number = skeleton.findBone("number")) {
        resetScale(*number);
        number->getData().x = 23.16f;
        number->setAttachIndex(0);
    }
}

}  // namespace

void FlyEffectHelper::showAmount(Skeleton& skeleton, int count) {
    // 120000 is cut to 99999 to fit the five bones; zero or less gives an empty string, which
    // makes the loop below disable every digit bone that it finds.
    const std::string digits = count > 0 ? std::to_string(std::min(count, kLargestAmount)) : "";
    if (Bone* sign = skeleton.findBone("number")) sign->setEnable(count > 0);

    for (size_t place = 0; place < kDigitBones; ++place) {
        Bone* bone = skeleton.findBone("bone" + std::to_string(place + 1));
        if (!bone) continue;

        // Digits fill the bones from the left: 42 puts 4 on bone1 and 2 on bone2, and bone3 to
        // bone5 are disabled.
        if (place < digits.size()) {
            bone->setAttachName(HString::format("ui_number_%d", digits[place] - '0'));
        } else {
            bone->setEnable(false);
        }
    }
}

void FlyEffectHelper::showFlyEffect(int count, const ImageData& image, engine::Node* parent,
                                    engine::Vec2 position, int zOrder, float scale) {
    if (count <= 0) return;

    AnimItem* effect =
        AnimEffectManager::Instance()->addAnimItem(spine_map_getitem, parent, position, zOrder);
    Skeleton* skeleton = effect->getSkeleton();
    // The effect can exist without a figure when its file could not be read, and there is then
    // nothing to dress.
    if (!skeleton) return;

    // The sign's attachment is chosen here first; showAmount() then decides whether the sign is
    // enabled.
    showItem(*skeleton, image);
    showAmount(*skeleton, count);
    skeleton->setScale(scale);
}

}  // namespace vh
