/*
 * Shows the camp's own defence: the editor's scene, the fences, and a board that counts down
 * either a summoned boss or the player's protection. Each frame first asks the editor about graves
 * and then takes one branch: a boss goes before everything else, then a fade-in under way, then
 * the steady protection, and last the wait for the graves. Boss and protection share one board,
 * and shownBossType_ records whose picture it bears.
 */
#include "game/camp/defence/camp_formation.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/table_util.h"
#include "engine/sprites/sprite.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_view/war_helper.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/ground/countdown_board.h"
#include "game/camp/scene/camp_layer.h"
#include "game/fight/formation/set_layout_controller.h"
#include "game/fight/scenes/set_layout_scene.h"
#include "game/hud/unit_info_popup.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kFirstUnprotectedLevel = 6;
constexpr float kFadePerSecond = 0.5f;
/// How far around its middle the boss's picture takes a tap, in its own sizes.
constexpr float kIconReach = 0.7f;

// Places are in cells of the battlefield.

struct Fence {
    const ImageData* image;
    Vec2 cell;
    int zOrder;
};

// Fences of depth 1 lie under the countdown board at 2, those of depth 3 over it, and all of them
// under the editor at 4.
const Fence kFences[] = {
    {&image_ui_fences, {8.5f, 3.5f}, 1},   {&image_ui_fences, {11.5f, 3.5f}, 1},
    {&image_ui_fences, {8, 0.25f}, 3},     {&image_ui_fences, {11, 0.25f}, 3},
    {&image_ui_fences2, {14.5f, 4.5f}, 3}, {&image_ui_fences2, {13.5f, 0.5f}, 3},
};

constexpr Vec2 kBoardCell{9.67f, 2.4f};
constexpr Vec2 kFieldBoardCell{11.3f, 2.77f};
constexpr int kFieldBoardZOrder = 1;
constexpr int kEditorZOrder = 4;
constexpr int kBoardZOrder = 2;

// The camp's own defence is never drawn mirrored, whatever the last replay left set.
Vec2 onField(const CampPage& page, Vec2 cell) {
    // Only y goes through the battle's conversion, because the mirror changes x alone. The wall's
    // offset is 0 until WarHelper::static_constructor has run, so that has to come first.
    return page.getPosition() + Vec2(WarHelper::kLeftWallOffset + cell.x * WarHelper::kGridSize,
                                     WarHelper::battleEngineYToScreenY(cell.y));
}

}  // namespace

bool CampFormation::isRookie() {
    // Levels up to 5 count as rookie.
    return player().getLevel() < kFirstUnprotectedLevel;
}

CampFormation::CampFormation(CampGround& ground, int page) : ground_(ground) {
    editorScene_ = create<SetLayoutScene>();
    editorScene_->setPosition(ground.getPage(page)->getPosition());
    ground.addChild(editorScene_, kEditorZOrder);

    addDecorations(*ground.getPage(page));
    // Needs the fences and both boards, so the decorations are added first.
    showDefenceProtect(isProtected());
}

CampFormation::~CampFormation() = default;

void CampFormation::addDecorations(const CampPage& page) {
    for (const Fence& each : kFences) {
        Sprite* fence = ResourceDataHelper::createSpirte(each.image);
        fence->setAnchorPoint(Anchor::kBottomLeft);
        fence->setPosition(onField(page, each.cell));
        ground_.addChild(fence, each.zOrder);
        fences_.emplace_back(fence);
    }

    board_ = create<CountdownBoard>(image_ui_fencesicon);
    board_->setPosition(onField(page, kBoardCell));
    ground_.addChild(board_, kBoardZOrder);

    fieldBoard_ = ground_.addItem(spine_camp_fieldboard, onField(page, kFieldBoardCell), "stand");
    fieldBoard_->setUniqueTag(kFieldBoardTag);
    // Switched off so that the depth set next is kept.
    fieldBoard_->setUpdateZOrderEnabled(false);
    fieldBoard_->setZOrder(kFieldBoardZOrder);
}

void CampFormation::update(float dt) {
    // Has to run before the branches, which read grave_.
    followEditor();

    if (player().summonBossRemain > 0) {
        updateBoss(LocalServer::Instance()->getSummonBossType());
    } else if (alpha_ < 1) {
        updateFadeIn(dt);
    } else if (hasFadedIn_ || grave_ == Grave::None) {
        updateProtection();
    } else {
        awaitGrave();
    }

    fieldBoard_->update(dt);
}

// The editor

SetLayoutController* CampFormation::getEditor() const {
    return editorScene_->getSetLayoutController();
}

void CampFormation::followEditor() {
    SetLayoutController* editor = getEditor();
    // Without an editor, grave_ keeps its last value.
    if (!editor) return;

    // Handed over in each frame, so an editor that turns up later gets it too.
    editor->setFormationPage(this);
    if (!editor->showsGraves()) {
        grave_ = Grave::None;
    } else {
        // Graves that are shown but can no longer be collected are taken to be on their way.
        grave_ = editor->canCollectGraves() ? Grave::Lying : Grave::Flying;
    }
}

void CampFormation::setDefenceSoliderVisible(bool visible) {
    editorScene_->setVisible(visible);
}

bool CampFormation::isPrepareUINoShow() const {
    const PrepareUI* screen = getEditor() ? getEditor()->getPrepareUI() : nullptr;
    // No editor or no screen counts as not being shown.
    return !screen || screen->isHidden();
}

bool CampFormation::isSetlayouting() const {
    return getEditor() && getEditor()->isSetlayouting();
}

// The protection

bool CampFormation::isProtected() const {
    return wasRookie_ || player().protectRemain > 0;
}

void CampFormation::updateProtection() {
    showDefenceProtect(isProtected());
    if (!isProtected()) return;

    // A rookie's protection has no countdown, so it goes before any timed one.
    if (wasRookie_) return board_->setEndless();
    board_->setCountdown(player().protectRemain, player().protectTotal);
}

void CampFormation::awaitGrave() {
    // Set when the fade begins, not when it ends: the fade branch runs while alpha_ is below 1,
    // and afterwards this flag leads to updateProtection rather than back here.
    hasFadedIn_ = grave_ == Grave::Flying && isProtected();
    if (!hasFadedIn_) return showDefenceProtect(false);

    // Made transparent before it is made visible, so nothing flashes up at full strength.
    showDefenceProtectAlpha(0);
    updateProtection();
}

void CampFormation::updateFadeIn(float dt) {
    // The fade takes two seconds. The cap at 1 ends it and keeps the opacity within a byte.
    showDefenceProtectAlpha(std::min(alpha_ + dt * kFadePerSecond, 1.0f));
}

void CampFormation::showDefenceProtect(bool show) {
    // Gives the board its fence picture back, but only if a boss had replaced it.
    if (std::exchange(shownBossType_, kNoBoss) != kNoBoss) board_->setPicture(image_ui_fencesicon);

    for (Node* fence : fences_) fence->setVisible(show);
    showBoards(show);
}

// Kept apart from the fences, because a boss needs the boards alone.
void CampFormation::showBoards(bool show) {
    board_->setVisible(show);
    fieldBoard_->getSkeleton()->setVisible(show);
}

void CampFormation::showDefenceProtectAlpha(float alpha) {
    alpha_ = alpha;

    const auto opacity = static_cast<uint8_t>(alpha * 255);
    for (Node* fence : fences_) fence->setOpacity(opacity);
    board_->setOpacity(opacity);
    fieldBoard_->getSkeleton()->setOpacity(opacity);
}

// A summoned boss

void CampFormation::updateBoss(int bossType) {
    // The picture is renewed only for another boss or after the board was hidden; the countdown is
    // set in each frame.
    if (!board_->isVisible() || bossType != shownBossType_) showBossDefence(bossType);

    const int total = entryOr(ItemConfigs::sharedConfigs().summonBossCooldowns, bossType);
    board_->setCountdown(player().summonBossRemain, static_cast<float>(total));
}

void CampFormation::showBossDefence(int bossType) {
    const int classId = entryOr(ItemConfigs::sharedConfigs().summonBossIds, bossType);
    // An unknown class leaves the old picture, but the boards are still shown and the type is
    // still recorded.
    if (const ClassType* boss = ClassType::Get(classId)) {
        board_->setPicture(*ResourceDataHelper::getUnitClassImageData(boss));
    }

    shownBossType_ = bossType;
    showBoards(true);
}

bool CampFormation::tapBossIcon(Vec2 location) {
    if (shownBossType_ == kNoBoss) return false;

    const Rect icon = board_->getPicture()->getWorldBoundingBox();
    const Vec2 extent(icon.size.width, icon.size.height);
    // The area reaches 0.7 of the icon's size from its middle to each side. An icon of 100 by 60
    // at (200, 100) gives a corner of (180, 88) and a size of 140 by 84.
    const Vec2 corner = icon.origin + extent * (0.5f - kIconReach);
    const Rect area(corner.x, corner.y, 2 * kIconReach * extent.x, 2 * kIconReach * extent.y);
    if (!area.contains(location)) return false;

    UnitInfoPopup::getInstance()->show(0, area, ground_.getCampLayer(), tr("bossdefence_tip"));
    // Tells the caller that the tap has been used.
    return true;
}

}  // namespace vh
