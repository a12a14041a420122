/*
 * Picks the picture behind the field from the kind of fight and draws it in halves, each as wide
 * as half the screen. `init` must come before `setImageData`, which uses the controller to choose
 * the picture and stores the screen size that `draw` works with.
 */
#include "game/battle_view/war_back_ground.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "game/battle_view/field_controller.h"
#include "game/map/model/map_helper.h"

namespace vh {

using namespace engine;

namespace {

const ImageData& getTerrainPicture() {
    enum Terrain { kGraveyard = 2, kDesert = 3, kIce = 4, kWater = 5 };

    switch (MapHelper::getFightItemData().kind) {
        case kGraveyard: return image_war_back_grave;
        case kDesert: return image_war_back_desert;
        case kIce: return image_war_back_ice;
        case kWater: return image_war_back_warter;
        default: return image_war_back;
    }
}

const ImageData& choosePicture(FightingType type, const FieldController& controller) {
    // Both values are taken off the blackboard before any test, so neither is left behind for a
    // later fight, even when this type has no use for it.
    const bool fromMap = blackboard().getAndRemoveValue<bool>(MyProtocal::kFightReplayFromMap);
    const bool fromMine = blackboard().getAndRemoveValue<bool>(MyProtocal::kFightReplayFromMine);
    const bool isReplay = type == FightingType::Replay;

    // The value from the map counts only for a replay. The one from the mine, further down, counts
    // for any type that gets past this test.
    if (type == FightingType::Map || type == FightingType::Purchase || (isReplay && fromMap)) {
        return getTerrainPicture();
    }

    const bool inMine = type == FightingType::MineGuide || type == FightingType::Mine || fromMine ||
                        (isReplay && controller.isReplayFromMine());
    return inMine ? image_mine_back : image_camp_back;
}

}  // namespace

bool WarBackGround::init(FieldController& controller) {
    controller_ = &controller;
    return Sprite::init();
}

void WarBackGround::setImageData(FightingType type, bool swapHalves) {
    visibleSize_ = Director::get().getVisibleSize();
    swapHalves_ = swapHalves;

    ResourceDataHelper::createSpirte(choosePicture(type, *controller_), this);
    // With the anchor in the corner, the slots in `draw` can be measured from x = 0.
    setAnchorPoint({0, 0});
    setPosition(0, 0);
}

void WarBackGround::setColorGray(bool gray) {
    setColor(gray ? Color3{166, 166, 166} : Color3{255, 255, 255});
}

void WarBackGround::draw(Renderer& renderer, const Affine& toWorld) {
    if (!getTexture()) return;

    // The screen is slots 0 and 1, and the picture's two halves take turns in them.
    const float slotWidth = visibleSize_.width / 2;
    // Slot -1 lies just left of the screen and slot 2 just right of it; each is drawn only when it
    // has been asked for.
    for (int slot = showsBossNext_ ? -1 : 0; slot <= (showsNext_ ? 2 : 1); ++slot) {
        // The test is for "not 0" because -1 % 2 is -1 in C++. Unswapped, slots 0, 1 and 2 show
        // the left, right and left half. Slots 1 and 2 thus match slots 0 and 1 of a swapped
        // round, and the picture can move on by half a screen without a jump.
        const float from = (slot % 2 != 0) != swapHalves_ ? 0.5f : 0;

        Quad half = getQuad().part({from, 0}, {from + 0.5f, 1});
        half.setPositions({slot * slotWidth, 0, slotWidth, visibleSize_.height});
        half.setColor(premultiplied(getDisplayedColor(), getDisplayedOpacity()));
        renderer.drawQuad(getMaterial(), half, toWorld);
    }
}

}  // namespace vh
