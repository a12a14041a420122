/*
 * Lays the pages side by side on one wide layer and slides it until the page in `curPage_` is in
 * view. Touches drag the layer; on release a page is chosen by position or by a flick, and a short
 * scroll brings it to rest, during which new touches are refused. Once it rests, the camp may
 * reveal what has been earned. The ground also lists its units and signs through weak pointers, so
 * these lists keep nobody alive.
 */
#include "game/camp/ground/camp_ground.h"

#include <algorithm>
#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net_params.h"
#include "core/shared_map_manager.h"
#include "engine/actions/actions.h"
#include "engine/base/notification_center.h"
#include "engine/scene/director.h"
#include "game/camp/defence/camp_formation.h"
#include "game/camp/folk/camp_unit.h"
#include "game/camp/ground/camp_reveals.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/mine/pet_treasure_message_box.h"
#include "game/camp/scene/camp_layer.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/kinds/item_treasure.h"
#include "game/social/chat/chat_dailog.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/widgets/rect_notify_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kLastMinePage = 4;
constexpr int kFirstMinePage = 1;

constexpr float kFlickDistance = 60;
constexpr auto kFlickTime = std::chrono::milliseconds(500);
/// A touch that leaves the ground nearer than this to its page was a tap.
constexpr float kTapDistance = 50;

constexpr float kSnapSeconds = 0.3f;
constexpr float kSnapEase = 1.5f;

constexpr std::pair<int, CampSfx> kAmbiences[] = {
    {CampPage::kBarracks, CampSfx::RecruitEnter},
    {CampPage::kSalary, CampSfx::PumpkinEnter},
    {CampPage::kBlacksmith, CampSfx::BlacksmithEnter},
    {CampPage::kArmy, CampSfx::CampfireEnter},
};

}  // namespace

CampGround* CampGround::create(CampLayer* layer, bool isMine) {
    return engine::create<CampGround>(layer, isMine);
}

bool CampGround::init(CampLayer* layer, bool isMine) {
    layer_ = layer;
    isMine_ = isMine;
    // The order matters: `addPages` takes its sizes from the backdrop, and `showCurPage` reads the
    // position out of `pages_`.
    back_.emplace(*this, isMine);
    addPages();

    curPage_ = std::clamp(takeFirstPage(), 0, getLastReachablePage());
    showCurPage();

    if (isMine) {
        EventUtil::addListener(this, &CampGround::onMineRobbed, MyProtocal::kOtherRobYourMine);
    }
    return true;
}

// Pages

void CampGround::addPages() {
    const int last = isMine_ ? kLastMinePage : CampPage::kDefence;

    float left = 0;
    for (int page = 0; page <= last; ++page) {
        // Only page 0 of the camp has a width of its own; in the mines all pages are equally wide.
        const bool isEdge = page == CampPage::kEdge && !isMine_;
        const Size size = isEdge ? back_->getSizeOfPage0() : back_->getSizeOfPage();

        pages_.emplace_back(page, left, size);
        left += size.width;
    }
}

int CampGround::takeFirstPage() const {
    // Whoever has lost his army needs the barracks. The tents take this value off the blackboard.
    if (!isMine_ && blackboard().getValue<int>(NetParams::kFailMap) != 0) {
        return CampPage::kBarracks;
    }

    // The value is removed, so a wish for a page counts once. Without one, the mines open on page
    // 1 and the camp on the tents' page.
    return blackboard().getAndRemoveValue<int>(MyProtocal::kCampPage,
                                               isMine_ ? kFirstMinePage : CampPage::kArmy);
}

const CampPage* CampGround::getPage(int page) const {
    // `getTotalPage()` serves as the last index here, not as a count, hence the `<=`.
    return page >= 0 && page <= getTotalPage() ? &pages_[page] : nullptr;
}

int CampGround::getLastReachablePage() const {
    // The last page of the mines is laid out, but a drag or a flick does not get there.
    return isMine_ ? getTotalPage() - 1 : getTotalPage();
}

int CampGround::calPageToPositionX(int page) const {
    // The ground moves left to show a page further right, so these positions are zero or negative.
    return static_cast<int>(-pages_[std::clamp(page, 0, getTotalPage())].getPosition().x);
}

// Finds the page whose position is nearest. Say the camp's page 0 is 400 wide and the others 1000,
// so that pages 1 and 2 sit at -400 and -1400. Then -150 gives 0 and -300 gives 1, as the middle
// of page 0 is at -200. For -1000 the division gives page 1, but that is 600 away, more than half
// a width, so the answer is 2.
int CampGround::calPositionToPage(float x) const {
    const float edgeWidth = back_->getSizeOfPage0().width;
    if (!isMine_ && x > -edgeWidth) return x <= -edgeWidth / 2 ? 1 : 0;

    const float width = back_->getSizeOfPage().width;
    const int page = static_cast<int>(std::abs(x + edgeWidth) / width) + (isMine_ ? 0 : 1);
    return std::abs(calPageToPositionX(page) - x) > width / 2 ? page + 1 : page;
}

bool CampGround::turnTo(int page) {
    // The layer hears of real changes only, and the answer lets `settleOn` keep quiet when nothing
    // changed.
    if (page == curPage_) return false;

    curPage_ = page;
    layer_->onPageChanged(page);
    return true;
}

// Scrolling

void CampGround::showCurPage() {
    setPositionX(calPageToPositionX(curPage_));
}

void CampGround::scorllToCurPage() {
    // A scroll under way is left to finish; `toMoveFinishState` then notices if `curPage_` has
    // changed meanwhile.
    if (std::exchange(isMoving_, true)) return;

    const Vec2 home(calPageToPositionX(curPage_), getPositionY());
    stopAllActions();
    runAction(sequence(easeIn(moveTo(kSnapSeconds, home), kSnapEase),
                       call({this, &CampGround::toMoveFinishState})));
}

void CampGround::scrollToPage(int page) {
    curPage_ = page;
    scorllToCurPage();
    // Unlike `turnTo`, this tells the layer even if the page is the same as before, and no
    // ambience is played.
    layer_->onPageChanged(page);
}

void CampGround::finishChatDialog() {
    settleOn(calPositionToPage(getPositionX()));
    scorllToCurPage();
}

void CampGround::settleOn(int page) {
    if (!turnTo(page)) return;

    // Pages without an entry in the table stay silent.
    for (const auto& [home, sound] : kAmbiences) {
        if (home == page) SoundManager::sharedManager()->playCampSfx(sound);
    }
}

void CampGround::toMoveFinishState() {
    // Must be cleared before the check below, or `scorllToCurPage` would return at once and the
    // ground would stop at the wrong page.
    isMoving_ = false;

    // Another page may have been asked for on the way.
    if (std::abs(getPositionX() - calPageToPositionX(curPage_)) >= 1) return scorllToCurPage();

    if (!isMine_) moveFinishStateForCamp();
}

void CampGround::moveFinishStateForCamp() {
    // The defence page brings in its layout and the leave button only after the scroll has ended,
    // and not while the chat is open.
    if (!ChatDailog::s_chatOpened && curPage_ == CampPage::kDefence &&
        layer_->getCampFormation()->isPrepareUINoShow()) {
        NotificationCenter::get().post(MyProtocal::Msg_SetLayoutIn);
        UIHelper::nodeFadeIn(layer_->getCampUI()->getLeaveButton(), 1, 0.2f);
    }

    revealEarnedParts(*layer_, curPage_);
}

// Touches

bool CampGround::onTouchBegan(const Touch& touch) {
    if (isMoving_) return false;

    MyWidgetLayer::onTouchBegan(touch);
    touchStartTime_ = Clock::now();
    touchStartX_ = touch.getLocation().x;
    return true;
}

void CampGround::onTouchMoved(const Touch& touch) {
    // A scroll can begin under the finger, for instance through `scrollToPage`, and the drag must
    // not pull against it.
    if (isMoving_) return;

    MyWidgetLayer::onTouchMoved(touch);
    lastStep_ = touch.getDelta().x;
    // The first move fixes the direction for the whole touch, while `lastStep_` follows the
    // finger; a flick counts only if the two agree at the end.
    if (direction_ == DragDirection::None) {
        direction_ = lastStep_ < 0 ? DragDirection::Left : DragDirection::Right;
    }

    const float x = getPositionX() + lastStep_;
    // A step that would pass either end is dropped as a whole, not shortened, so the ground stays
    // where the step before left it.
    if (x > 0 || x <= calPageToPositionX(getLastReachablePage())) return;

    turnTo(calPositionToPage(getPositionX()));
    setPositionX(x);
}

void CampGround::onTouchEnded(const Touch& touch) {
    const bool isFlick = std::abs(touchStartX_ - touch.getLocation().x) > kFlickDistance &&
                         Clock::now() - touchStartTime_ < kFlickTime;
    // `curPage_` has to be settled before the distance below is measured, since that is taken from
    // the page chosen here.
    settleOn(isFlick ? getFlickTarget() : calPositionToPage(getPositionX()));

    // After a drift of 30 points the widgets still get their tap; after a slow drag of 70 they get
    // a cancel. A flick to the next page is measured from that page and so normally cancels too.
    if (std::abs(calPageToPositionX(curPage_) - getPositionX()) < kTapDistance) {
        MyWidgetLayer::onTouchEnded(touch);
    } else {
        MyWidgetLayer::onTouchCancelled(touch);
    }

    // Runs after a plain tap as well, so further touches are refused until this short scroll is
    // over.
    scorllToCurPage();
    // Reset last, because `getFlickTarget` needs both values.
    lastStep_ = 0;
    direction_ = DragDirection::None;
}

// A flick goes at least one page on, even if the ground has hardly moved: with page 2 both current
// and shown, a flick to the left gives max(2, 3) = 3. The result is kept within the reachable
// pages.
int CampGround::getFlickTarget() const {
    const int shown = calPositionToPage(getPositionX());

    if (direction_ == DragDirection::Left && lastStep_ < 0) {
        return std::min(std::max(shown, curPage_ + 1), getLastReachablePage());
    }
    if (direction_ == DragDirection::Right && lastStep_ > 0) {
        return std::max(std::min(shown, curPage_ - 1), 0);
    }

    // The finger turned back.
    return curPage_;
}

// What stands on it

std::vector<CampUnit*> CampGround::getUnits() const {
    std::vector<CampUnit*> units;
    // Units are owned elsewhere, by their walkers or slots, so an entry may have died since it was
    // added.
    for (const WeakPtr<CampUnit>& unit : units_) {
        if (unit) units.push_back(unit.get());
    }
    return units;
}

void CampGround::addSign(Node* sign) {
    signs_.emplace_back(sign);
}

std::vector<Rect> CampGround::getSignBoxes() const {
    std::vector<Rect> boxes;
    for (const WeakPtr<Node>& sign : signs_) {
        // A sign under a hidden parent is left out too, not just one that is hidden itself.
        if (sign && sign->isVisibleInTree()) boxes.push_back(sign->getWorldBoundingBox());
    }
    return boxes;
}

std::vector<Rect> CampGround::getButtonBoxes() {
    // Those of the other pages lie beyond the window, where no plate is seen.
    const Rect window({}, Director::get().getVisibleSize());
    std::vector<Rect> boxes;
    for (const Node* button : getMyPopItemGroup()->getShown()) {
        const Rect box = button->getWorldBoundingBox();
        if (box.intersects(window)) boxes.push_back(box);
    }
    return boxes;
}

void CampGround::addUnit(CampUnit* unit) {
    // Dead entries are swept whenever a unit is added, which keeps the list from growing with
    // every soldier who has gone.
    std::erase_if(units_, [](const WeakPtr<CampUnit>& each) { return !each; });
    units_.emplace_back(unit);
    addChild(unit->getSkeleton());
}

void CampGround::removeUnit(CampUnit* unit) {
    const auto isUnit = [unit](const WeakPtr<CampUnit>& each) { return each.get() == unit; };
    // The null check comes first, as a null unit would match the dead entries. The skeleton is
    // detached only if the unit was listed, so a second call does nothing.
    if (unit && std::erase_if(units_, isUnit) > 0) unit->getSkeleton()->removeFromParent();
}

// The ground takes the skeleton as its child but does not store the item. Callers such as
// `CampGate` hold it and update it themselves.
AnimItem* CampGround::addItem(const ResourceData& record, Vec2 position, const std::string& state) {
    auto* item = engine::create<AnimItem>(record);
    addChild(item->getSkeleton());

    item->setPostion(position);
    item->updateZOrder();
    item->changePlayer(state);
    return item;
}

AnimEffectItem* CampGround::playTeleport(Vec2 position, int zOrder,
                                         WeakPtr<AnimDelegate> delegate) {
    SoundManager::sharedManager()->playCampSfx(CampSfx::TeleportBack);
    return AnimEffectManager::Instance()->addAnimItem(spine_map_effect_teleport, this, position,
                                                      zOrder, std::move(delegate));
}

// The mines

void CampGround::onMineRobbed() {
    PetsManager& pets = *PetsManager::getInstance();
    const PlayerPetPtr pet = pets.getPlayerPetWithID(pets.notifiedPetId);
    // Without a pet for the notified id there is nothing to tell.
    if (!pet) return;

    // The box is answered later, and any answer posts the event.
    PetTreasureMessageBox::showConfirm(
        tr("mine_been_robbed"), HString::format(tr("mine_owner_change"), pet->productsOwnerName),
        ItemTreasure::createItemTreasureFromJsonInMine(pet->products), true,
        {this, [this](BoxResult) { receivePetProcCallBack(); }});
    // Comes after the box has been built, which reads the owner's name and the products from this
    // pet.
    pet->clearProductData();
}

void CampGround::receivePetProcCallBack() {
    // The page is read when the box is answered, so on page 2 at that moment the event is
    // "receive_pet_products_2".
    EventUtil::postEvent(HString::format("receive_pet_products_%d", curPage_));
}

}  // namespace vh
