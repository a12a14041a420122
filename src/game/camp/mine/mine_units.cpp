/*
 * Supplies the figures that a mine site puts on the ground, and the listener for its explosions. A
 * guard works out the two ends of its walk once, from its page, and its unit is on the ground from
 * the guard's constructor to its destructor. From then on it alternates between standing and
 * walking to the other end. The listener merely hands its key point, with its stage, to the site.
 */
#include "game/camp/mine/mine_units.h"

#include <cmath>

#include "assets/skeleton/skeleton.h"
#include "engine/sprites/sprite.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/mine/mine_resource.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/heroes/model/pets/player_pet.h"
#include "ui/badges/player_name.h"
#include "ui/layout/ui_helper.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kPlateLift = 20;

}  // namespace

// MineResRender

bool MineResRender::init(const ResourceData& record, Size touchSize) {
    if (!CampUnit::init(record, kTag)) return false;

    touchSize_ = touchSize;
    initCoinUp();
    return true;
}

void MineResRender::setPickMoney(int count, const std::shared_ptr<ItemBase>& item) {
    CampUnit::setPickMoney(count);
    showCoinUp(count > 0, item);
}

void MineResRender::showCoinUp(bool show, const std::shared_ptr<ItemBase>& item) {
    // Without an item the icon stays as it was, so the bubble can be hidden without naming one.
    if (item) setCoinIcon(PlayerPet::getSpriteByItemBase(item.get()));
    CampUnit::showCoinUp(show);
}

// MineStandRender

void MineStandRender::showNameLv(int page) {
    const auto mine = MineDataManage::sharedManager()->getMineDataByPage(page);
    if (!mine) return;

    Node* plate = createNamePlate(mine->owner.heroName, {.level = mine->owner.level,
                                                         .levelFontSize = 15,
                                                         .showLevel = true,
                                                         .country = mine->getUserCountry()});
    // As a child of the skeleton the plate moves with the figure, 20 above its height.
    plate->setPosition({0, getSize().height + kPlateLift});
    getSkeleton()->addChild(plate);
}

// MineGuardMan

MineGuardMan::MineGuardMan(MineResource& site, RefPtr<CampUnit> unit)
    : ground_(site.getCampGround()), page_(site.getPage()) {
    unit_ = std::move(unit);
    const CampPage& page = *ground_->getPage(page_);
    const Vec2 corner = page.getPosition();
    const Size size = page.getContentSize();

    // On a page at x 1000 that is 800 wide, the walk runs from 1280 to 1560. The ends are whole
    // numbers because toNextPatrol compares them with a truncated position.
    startX_ = static_cast<int>(corner.x + 0.35f * size.width);
    endX_ = static_cast<int>(corner.x + 0.7f * size.width);
    startY_ = endY_ = static_cast<int>(0.2f * size.height + 67);

    unit_->updateOrientation(true);
    // The cap keeps the first place short of the far end: between 1280 and 1560, a draw of 1
    // becomes 0.999 and gives 1280 + 279 = 1559.
    const float share = std::min(randomFloat(0, 1), 0.999f);
    unit_->setPostion({static_cast<float>(startX_ + static_cast<int>(share * (endX_ - startX_))),
                       static_cast<float>(startY_)});
    ground_->addUnit(unit_);

    // Each guard sets off the other way from the one before.
    static int guardsSoFar = 0;
    // The counter is shared by the guards of all sites and is never reset: the first guard gets
    // its ends swapped, the second does not.
    if (guardsSoFar++ % 2 == 0) {
        std::swap(startX_, endX_);
        std::swap(startY_, endY_);
    }

    showStand();
}

MineGuardMan::~MineGuardMan() {
    // The ground is held weakly and may be gone before the guard; then there is nothing to leave.
    if (ground_) ground_->removeUnit(unit_);
}

void MineGuardMan::toNextPatrol() {
    // A guard at any x other than its start heads for the start, so from its random first place
    // the swap in the constructor decides which way it goes.
    const bool isAtStart = static_cast<int>(std::trunc(unit_->getPosition().x)) == startX_;
    const int x = isAtStart ? endX_ : startX_;
    const int y = isAtStart ? endY_ : startY_;
    headFor({static_cast<float>(x), static_cast<float>(y)});
}

// MineOverDelegate

MineOverDelegate::MineOverDelegate(MineResource& site, int stage) : site_(site), stage_(stage) {
    setKeyPointTime(kKeyPointSeconds);
    setKeyPointEnabled(true);
}

void MineOverDelegate::onKeyPoint(const std::string&) {
    // The site is held as a plain reference and must outlive this listener.
    site_.onExplosion(stage_);
}

}  // namespace vh
