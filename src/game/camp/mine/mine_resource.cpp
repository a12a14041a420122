/*
 * Builds one camp page's mine out of its record and answers the taps on it. initResSkeleton is the
 * single way to build: it clears the old figures, then adds heaps, guards, standing defenders and
 * the board, and it runs at construction and again when a search effect reaches its key point.
 * units_ holds heaps and defenders, heaps_ repeats the heaps, and the guards are kept apart, so
 * clearing, updating and hit-testing must each deal with both groups. A tap either collects
 * waiting products or opens a bubble or popup. A worked-out mine plays two rounds of explosions
 * before its products are checked.
 */
#include "game/camp/mine/mine_resource.h"

#include <algorithm>
#include <utility>

#include "assets/catalogue/catalogue.h"
#include "assets/records/resoure_manage.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/class_type.h"
#include "core/event_util.h"
#include "engine/input/touch.h"
#include "engine/sprites/sprite.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/mine/mine_pop_dialog.h"
#include "game/camp/mine/mine_stump_board.h"
#include "game/camp/mine/mine_units.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/scene/camp_layer.h"
#include "game/heroes/model/pets/pet.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/hud/unit_info_popup.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/battle_layout.h"
#include "game/social/chat/chat_dailog.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/layout/ui_helper.h"
#include "util/hstring.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

/// A finger that moves further in one event is swiping.
constexpr float kSwipeStep = 5;
constexpr float kSearchKeyPoint = 0.4f;
constexpr Size kPetTouchSize{80, 80};
// Above the first defender's name plate, and clear of the shortcuts at the screen's right edge.
constexpr Vec2 kStumpBoardOffset{250, 150};
/// The bubble floats over the upper part of its heap, which stays in sight.
constexpr float kBubbleLift = 0.3f;
/// The top bar stays in sight above the bubble.
constexpr float kBubbleMargin = 112;
// Offsets from the page's centre, taken by the index of the defender in enemyKinds. Raising
// kStandLimit calls for another entry here.
constexpr Vec2 kStandSpots[MineResource::kStandLimit] = {{300, -60}, {-300, 60}, {-300, -60}};
constexpr const char* kSearchEffectKey = "mine_search_effect";

MineDataManage& mines() {
    return *MineDataManage::sharedManager();
}

/// The soldiers of the defence, who may walk before the site; its hero stands beside the heaps.
std::vector<int> guardKinds(const MineData& mine) {
    // The member names of unitCounts are class ids written as text, so "12" becomes the id 12. The
    // counts behind them are not read: a kind with fifty soldiers is listed once, just like a kind
    // with one. Unknown ids and heroes are left out.
    std::vector<int> kinds;
    if (!mine.layout) return kinds;

    for (const std::string& name : JsonUtil::memberNames(mine.layout->unitCounts)) {
        const ClassType* kind = ClassType::Get(HString(name).to<int>());
        if (kind && !kind->isHero()) kinds.push_back(kind->id());
    }
    return kinds;
}

/// The order in which overlapping figures take a tap: the one drawn in front first.
struct MineUnitOp {
    // Compares by z-order alone, so figures on the same level are equal to it; the stable sort
    // then keeps the order in which they were gathered.
    bool operator()(const CampUnit* a, const CampUnit* b) const {
        return a->getZOrder() > b->getZOrder();
    }
};

}  // namespace

MineResource::MineResource(CampGround& ground, int page) : ground_(&ground), page_(page) {
    setKeyPointTime(kSearchKeyPoint);
    setKeyPointEnabled(true);

    // The page number is part of the event's name, so the site of page 2 hears "mine_over_2" and
    // no other site's event.
    EventUtil::addListener(this, &MineResource::onMineOver, HString::format("mine_over_%d", page));
    operate_ = std::make_unique<MineNetOperate>(*this, page);

    // Laid out for the largest heap, so that every kind stands in the same places. Worked out
    // even for a page without a mine: a later list may bring it one.
    const Size largest = MineData::getMineSpineSize(0);
    // With a centre of (400, 300) and a largest heap of 200 by 100, the spots are (400, 290) in
    // the middle, (300, 320) on the left and (500, 320) on the right. They must be set before
    // initResSkeleton, which places the heaps on them.
    const Vec2 centre = getCurrentMinePageCenter(page_);
    heapSpots_[0] = centre + Vec2(0, -largest.height / 2 + 40);
    heapSpots_[1] = centre + Vec2(-largest.width / 2, largest.height * 0.2f);
    heapSpots_[2] = centre + Vec2(largest.width / 2, largest.height * 0.2f);
    if (mines().getMineDataByPage(page_)) initResSkeleton();
}

// resetAll leaves the board alone because rebuilds reuse it, so it is removed here. The delayed
// search effect waits in the ground's schedule, not in this object, and is cancelled under the
// same key that scheduleSearchEffect used.
MineResource::~MineResource() {
    resetAll();
    if (stumpBoard_) stumpBoard_->removeFromParent();
    if (ground_) ground_->unschedule(HString::format("%s_%d", kSearchEffectKey, page_));
}

// The result is in the ground's coordinates: a page at (1000, 0) measuring 800 by 600 has its
// centre at (1400, 300). Without a ground or a page it is the zero vector.
Vec2 MineResource::getCurrentMinePageCenter(int page) const {
    const CampPage* shown = ground_ ? ground_->getPage(page) : nullptr;
    if (!shown) return {};
    const Size size = shown->getContentSize();
    return shown->getPosition() + Vec2(size.width / 2, size.height / 2);
}

// Building

void MineResource::resetAll() {
    // The skeletons are children of the ground, so dropping the references in units_ would not
    // take them off the screen; each is detached first. heaps_ shares its objects with units_ and
    // has to be emptied along with it.
    for (const RefPtr<CampUnit>& unit : units_) unit->getSkeleton()->removeFromParent();
    units_.clear();
    heaps_.clear();
    guard1_.reset();
    guard2_.reset();
    if (heroStone_) heroStone_->removeFromParent();
    heroStone_ = nullptr;
}

// Can be called again at any time, as it starts by clearing. If the page has lost its mine, the
// figures are gone and nothing is built in their place; a board that already exists stays as it
// is.
void MineResource::initResSkeleton() {
    resetAll();
    const auto mine = mines().getMineDataByPage(page_);
    if (!ground_ || !mine) return;

    // Main kinds count from 1 while the pictures count from 0, so kind 2 uses picture 1. The
    // number of heaps is held to 0 to 3 because there are three spots: a sub type of 5 gives three
    // heaps. A worked-out mine keeps its heap count but shows the ruins picture.
    mainKind_ = mines().getMineMainType(page_);
    heapCount_ = std::clamp(mines().getMineSubType(page_), 0, 3);

    const bool isOver = mine->isMiningOver();
    const int kind = isOver ? MineData::kRuins : mainKind_ - 1;
    // A kind without a picture shows no heap.
    if (const ResourceData* record = MineData::getMineSpineData(kind)) {
        // The heaps are created at the origin, since their places depend on how many were really
        // made; placeHeaps settles that once the loop is done.
        for (int heap = 0; heap < heapCount_; ++heap) {
            addHeap(*record, MineData::getMineSpineSize(kind), {});
        }
        placeHeaps();
    }

    // Ruins have neither guards nor defenders, but they still get the board.
    if (!isOver) {
        initGuardMan();
        initStandUnits();
    }
    addStumpBoard();
}

void MineResource::addHeap(const ResourceData& record, Size touchSize, Vec2 position) {
    // A heap that cannot be created is skipped, so heaps_ may hold fewer than heapCount_. Later
    // steps go by the size of heaps_.
    auto* heap = engine::create<MineResRender>(record, touchSize);
    if (!heap) return;

    heap->setUpdateZOrderEnabled(false);
    heap->changePlayer(CampUnit::kStand);
    heap->setPostion(position);
    ground_->addChild(heap->getSkeleton());
    units_.emplace_back(heap);
    heaps_.emplace_back(heap);
}

void MineResource::placeHeaps() {
    // The row is chosen by the number of heaps, and its entries are indexes into heapSpots_: one
    // heap takes the middle, two take left and right, three take right, left and middle in that
    // order. With no heaps the loop does not run, so row -1 is never read.
    static constexpr int kSpots[3][3] = {{0}, {1, 2}, {2, 1, 0}};
    const int count = static_cast<int>(heaps_.size());
    for (int heap = 0; heap < count; ++heap) {
        heaps_[heap]->setPostion(heapSpots_[kSpots[count - 1][heap]]);
    }
}

// A mine with a pet gets the pet as its first guard and one soldier as its second. Without a pet
// the first is a soldier, and a second joins in about half of the cases, provided the defence has
// two kinds or more. The two draws are independent, so both may be of the same kind. Either guard
// can be null, which the users of guard1_ and guard2_ check for.
void MineResource::initGuardMan() {
    const auto mine = mines().getMineDataByPage(page_);
    if (!mine || mine->isMiningOver()) return;

    const std::vector<int> kinds = guardKinds(*mine);
    if (mine->pet.id != MineData::kNone) {
        guard1_ = makePetGuard();
        guard2_ = makeGuard(kinds);
        return;
    }

    guard1_ = makeGuard(kinds);
    if (kinds.size() >= 2 && randomFloat(0, 1) < 0.5f) guard2_ = makeGuard(kinds);
}

// Picks one of the kinds at random. Null comes back for an empty list, an unknown kind or a figure
// that cannot be created, and the site then does without that guard.
std::unique_ptr<MineGuardMan> MineResource::makeGuard(const std::vector<int>& kinds) {
    if (kinds.empty()) return nullptr;

    const ClassType* kind = ClassType::Get(kinds[randomInt(static_cast<int>(kinds.size()))]);
    auto* unit = kind ? engine::create<CampUnit>(kind) : nullptr;
    if (!unit) return nullptr;

    setSkeletonClor(*unit);
    return std::make_unique<MineGuardMan>(*this, unit);
}

// Relies on initGuardMan having found a mine with a pet, as it does not test the record itself. A
// look of 3 at grade 2 leads to "spine/pet_3_2.spine". The unit is created with kPetTag, by which
// the tap code later tells a pet from a soldier.
std::unique_ptr<MineGuardMan> MineResource::makePetGuard() {
    const auto mine = mines().getMineDataByPage(page_);
    const Pet* kind = PetsManager::getInstance()->getBasePetWithType(mine->pet.type);
    if (!kind) return nullptr;

    // A pet of a type or grade that has no figure stays at home.
    const std::string path = HString::format("spine/pet_%d_%d.spine", Pet::lookOf(mine->pet.type),
                                             kind->getGradeForLevel(mine->pet.level));
    const ResourceData* record = ResoureManage::sharedManager()->findResource(path);
    auto* unit = record ? engine::create<CampUnit>(*record, MineGuardMan::kPetTag) : nullptr;
    if (!unit) return nullptr;

    setSkeletonClor(*unit);
    return std::make_unique<MineGuardMan>(*this, unit);
}

void MineResource::initStandUnits() {
    const auto mine = mines().getMineDataByPage(page_);
    if (!mine) return;

    // On the player's own mine a hero becomes a stone; on a foreign one he stands in person with
    // the look stored in the record.
    const bool isOwn = mine->isMySelfOwnMine();
    const Vec2 centre = getCurrentMinePageCenter(page_);
    const int count = std::min<int>(static_cast<int>(mine->enemyKinds.size()), kStandLimit);
    bool heroStands = false;
    // The place follows the index, so a skipped entry leaves its spot empty and the next one does
    // not move up. For the kinds hero, soldier, hero the first two spots are filled and the third
    // stays free.
    for (int spot = 0; spot < count; ++spot) {
        const ClassType* kind = mine->enemyKinds[spot];
        const Vec2 position = centre + kStandSpots[spot];

        // The defence's rows follow its kinds, so that a defence of few kinds names its hero
        // twice among the first; he stands once, with one plate or one stone.
        if (kind->isHero() && std::exchange(heroStands, true)) continue;
        if (kind->isHero() && isOwn) {
            // The player's own hero is away: his stone stands in for him.
            heroStone_ = getHeroStoneImage(kind);
            // A hero class without a stone picture leaves the spot bare. The hero still counts as
            // standing, so a second entry for him is passed over too.
            if (!heroStone_) continue;
            heroStone_->setAnchorPoint(Anchor::kBottom);
            heroStone_->setPosition(position);
            ground_->addChild(heroStone_, CampGround::kEffectZOrder - 1);
            continue;
        }

        auto* defender = engine::create<MineStandRender>(kind);
        if (!defender) continue;
        defender->changePlayer(CampUnit::kStand);
        defender->setPostion(position);
        if (spot == 0) defender->updateOrientation(true);
        setSkeletonClor(*defender);
        ground_->addChild(defender->getSkeleton());
        units_.emplace_back(defender);

        // Only a foreign hero gets this far, because the player's own has already been dealt with
        // above. Without a stored ownerHero he keeps the default look of his class and has no name
        // plate.
        if (kind->isHero() && mine->ownerHero) {
            const HeroInfo& look = *mine->ownerHero;
            UnitSkeletonFactory::changeHeroLook(kind->toUnitType(), defender->getSkeleton(),
                                                look.lookIds, look.equipAttrs, look.legendSuit);
            defender->showNameLv(page_);
        }
    }
}

// The board is created once and survives rebuilds; later calls just make it read its data again.
void MineResource::addStumpBoard() {
    if (stumpBoard_) return stumpBoard_->setData();

    stumpBoard_ = MineStumpBoard::create(page_);
    if (!stumpBoard_) return;
    stumpBoard_->setAnchorPoint(Anchor::kBottom);
    stumpBoard_->setIgnoreAnchorPointForPosition(false);
    stumpBoard_->setPosition(getCurrentMinePageCenter(page_) + kStumpBoardOffset);
    ground_->addChild(stumpBoard_);
}

// Figures on a mine that is not the player's get the red skin. It is called for guards and
// defenders, not for heaps.
void MineResource::setSkeletonClor(CampUnit& unit) const {
    if (!mines().isMySelfOwnMine(page_)) {
        SkeletonFactory::changeSkeletonWithSkinKey(unit.getSkeleton(), unit_red_colorkey);
    }
}

// Null for any class other than these three; initStandUnits then shows no stone.
Sprite* MineResource::getHeroStoneImage(const ClassType* heroKind) {
    if (heroKind == ClassType::hero_undead_none) {
        return ResourceDataHelper::createSpirte(image_defenclayout_undead);
    }
    if (heroKind == ClassType::hero_orc_none) {
        return ResourceDataHelper::createSpirte(image_defenclayout_orc);
    }
    if (heroKind == ClassType::hero_elf_none) {
        return ResourceDataHelper::createSpirte(image_defenclayout_elf);
    }
    return nullptr;
}

// Gives the guards that exist, none to two, in the order first and second, so that callers need no
// null checks.
std::vector<MineGuardMan*> MineResource::getGuards() const {
    std::vector<MineGuardMan*> guards;
    for (MineGuardMan* guard : {guard1_.get(), guard2_.get()}) {
        if (guard) guards.push_back(guard);
    }
    return guards;
}

// The frame

void MineResource::update(float dt) {
    // Sites of pages that are not in view stand still. The guards need their own calls because
    // they are not part of units_.
    if (!ground_ || ground_->getCurPage() != page_) return;

    for (const RefPtr<CampUnit>& unit : units_) unit->update(dt);
    if (guard1_) guard1_->update(dt);
    if (guard2_) guard2_->update(dt);
    if (stumpBoard_) stumpBoard_->update(dt);
}

void MineResource::setHaveProductToReceive(bool have, std::shared_ptr<ItemBase> item) {
    const auto mine = mines().getMineDataByPage(page_);
    if (!mine) return;

    // The flag goes into the record whoever owns the mine, and tapUnit reads it from there to
    // decide what a tap on a heap does. The sign on the heaps is shown for the player's own mine
    // alone.
    mine->setHaveProduToRece(have);
    const bool shows = have && mine->isMySelfOwnMine();
    for (const RefPtr<MineResRender>& heap : heaps_) heap->setPickMoney(shows ? 1 : 0, item);
}

// Taps

void MineResource::onTouchBegan(const Touch&) {
    // A touch that was cancelled on the way must not cost the next tap.
    moved_ = false;
}

// One long step marks the whole touch as a swipe; shorter steps afterwards do not undo it. The
// length is that of a single event, not the distance from where the finger came down.
void MineResource::onTouchMoved(const Touch& touch) {
    if (touch.getDelta().length() > kSwipeStep) moved_ = true;
}

void MineResource::onTouchEnded(const Touch& touch) {
    // Reads and clears the mark in one go, so that the next touch starts fresh even though this
    // one is dropped. Touches are also ignored while another page is in view or the chat dialog is
    // open.
    if (std::exchange(moved_, false)) return;
    if (!ground_ || ground_->getCurPage() != page_) return;
    if (ChatDailog::s_instance) return;

    // The site's own heaps and defenders go in before the ground's units, among which the guards
    // are found. After the stable sort the site's own therefore win a tie in z-order.
    std::vector<CampUnit*> candidates;
    for (const RefPtr<CampUnit>& unit : units_) candidates.push_back(unit);
    for (CampUnit* unit : ground_->getUnits()) candidates.push_back(unit);
    std::ranges::stable_sort(candidates, MineUnitOp());

    // Figures stand in the ground's coordinates, while the touch is relative to the page in view.
    // With the page at x 1000, a touch at x 250 is tested at 1250.
    const Vec2 point = touch.getLocation() + Vec2(ground_->getPage(page_)->getPosition().x, 0);
    for (CampUnit* unit : candidates) {
        if (!unit->getSkeleton()->isVisible()) continue;

        bool isHit = false;
        // The area that takes a tap depends on the tag: a heap uses the touch size it was created
        // with, a pet a fixed box, and all others the unit's own default.
        switch (AnimItem::getTag(unit->getUniqueTag())) {
            case MineResRender::kTag: {
                const Size size = static_cast<MineResRender*>(unit)->getTouchSize();
                isHit = unit->hitTest(point, size.width, size.height);
                break;
            }
            case MineGuardMan::kPetTag:
                isHit = unit->hitTest(point, kPetTouchSize.width, kPetTouchSize.height);
                break;
            default: isHit = unit->hitTest(point);
        }
        // The first figure that is hit ends the search, so those behind it do not react to the
        // same tap.
        if (isHit && tapUnit(*unit)) return;
    }
}

bool MineResource::tapUnit(CampUnit& unit) {
    // The guards of every site stand on the ground; this site answers for its own only.
    for (MineGuardMan* guard : getGuards()) {
        if (guard->getUnit() == &unit) guard->showStand();
    }

    // Plays the click reaction once and queues the return to standing; without the second call the
    // figure would have no next state set here.
    unit.changePlayer(CampUnit::kClick);
    unit.setToNextState(CampUnit::kStand);

    // Popups are placed in the camp layer, so the page's offset is taken off again: a foot at x
    // 1250 on a page at x 1000 gives 250.
    const float pageX = ground_->getPage(page_)->getPosition().x;
    const Vec2 foot = unit.getPosition();
    const int tag = AnimItem::getTag(unit.getUniqueTag());
    if (tag == MineResRender::kTag) {
        tappedHeap_ = static_cast<MineResRender*>(&unit);
        const auto mine = mines().getMineDataByPage(page_);
        // With products waiting, the tap posts the page's collect event and then clears the flag
        // and the sign at once. Until the flag is set again, another tap on a heap opens the
        // bubble instead of posting a second time.
        if (mine && mine->getHaveProduToRece()) {
            EventUtil::postEvent(HString::format("receive_mine_res_page_%d", page_));
            setHaveProductToReceive(false, nullptr);
        } else {
            UnitInfoPopup::forceHide();
            showPopDilag();
        }
    } else if (tag == MineGuardMan::kPetTag) {
        const auto mine = mines().getMineDataByPage(page_);
        UnitInfoPopup::getInstance()->show(mine ? mine->pet.type : 0,
                                           Rect(foot.x - pageX, foot.y, 40, 80),
                                           ground_->getCampLayer(), "", false, false);
    } else {
        // For soldiers and defenders the tag itself tells the popup which unit to describe.
        const Size size = unit.getSize();
        UnitInfoPopup::getInstance()->show(
            tag, Rect(foot.x - pageX, foot.y, size.width / 2, size.height), ground_->getCampLayer(),
            "", false, false);
    }
    return true;
}

void MineResource::showPopDilag() {
    CampLayer* layer = ground_ ? ground_->getCampLayer() : nullptr;
    // Needs a heap that was tapped before, since the bubble is placed by it. The tag check keeps a
    // second bubble from opening over the first.
    if (!layer || !tappedHeap_ || isDialogOpen(layer, kPopDialogTag)) return;

    MinePopDialog* bubble = MinePopDialog::create(page_);
    if (!bubble) return;

    const float pageX = ground_->getPage(page_)->getPosition().x;
    bubble->setAnchorPoint(Anchor::kBottom);
    bubble->setIgnoreAnchorPointForPosition(false);
    Vec2 place = tappedHeap_->getPosition() - Vec2(pageX, 0);
    // Over the heap's upper part, but below the top bar.
    place.y = std::min(place.y + tappedHeap_->getSize().height * kBubbleLift,
                       UIHelper::getVisibleHeight() - bubble->getHeight() - kBubbleMargin);
    // With a visible height of 640 and a bubble 200 high, y may be at most 640 - 200 - 112 = 328.
    // A heap at y 250 with a height of 300 would ask for 340, so the bubble sits at 328.
    bubble->setPosition(place);
    openDialog(bubble,
               {.parent = layer, .zOrder = CampGround::kEffectZOrder, .tag = kPopDialogTag});
}

// A new mine

void MineResource::scheduleSearchEffect() {
    if (!ground_) return;
    // The key carries the page number, so the sites can each have an effect pending on the shared
    // ground without replacing one another's.
    ground_->scheduleOnce(HString::format("%s_%d", kSearchEffectKey, page_),
                          {this, &MineResource::startSearchTeleportEffect}, kSearchEffectDelay);
}

void MineResource::startSearchTeleportEffect() {
    if (!ground_) return;

    std::vector<CampUnit*> covered;
    for (const RefPtr<CampUnit>& unit : units_) covered.push_back(unit);
    for (MineGuardMan* guard : getGuards()) covered.push_back(guard->getUnit());
    // A site with nothing on it still changes.
    if (covered.empty()) return initResSkeleton();

    // The effects are added to the ground and not to the figures, because the rebuild at the key
    // point removes the figures while the effects are still playing. This site is passed as the
    // delegate that hears of the key point.
    for (CampUnit* unit : covered) {
        AnimEffectManager::Instance()->addAnimItem(spine_spell_changemine, ground_.get(),
                                                   unit->getPosition(), CampGround::kEffectZOrder,
                                                   this, "down");
    }
    SoundManager::sharedManager()->playCampSfx(CampSfx::TeleportBack);
}

void MineResource::onKeyPoint(const std::string&) {
    // Swaps the old figures for those of the current record under cover of the effect. Several
    // effects may report; each rebuild clears first, so there is still one set of figures.
    initResSkeleton();
}

// A mine that is worked out

void MineResource::onMineOver() {
    // Both marks are cleared before the first round, or a second run on the same site would be
    // stopped by those of the run before.
    firstExplosion_ = false;
    secondExplosion_ = false;
    startAnotherExplosionAnima(1);
}

void MineResource::startAnotherExplosionAnima(int stage) {
    // Every heap gets a blast of its own, drawn at random from two, and a delegate that knows the
    // stage. The delegates are kept in explosionDelegates_ because the effect is handed a bare
    // pointer. The blast hangs on the heap's skeleton, so its position is relative to the heap, at
    // half its height.
    for (const RefPtr<MineResRender>& heap : heaps_) {
        auto& delegate =
            explosionDelegates_.emplace_back(std::make_unique<MineOverDelegate>(*this, stage));
        const ResourceData& blast =
            randomFloat(0, 1) < 0.5f ? spine_war_effect_explore1 : spine_war_effect_explore2;
        const Size size = heap->getSize();
        AnimEffectManager::Instance()->addAnimItem(blast, heap->getSkeleton(), {0, size.height / 2},
                                                   1, delegate.get());
    }
}

void MineResource::onExplosion(int stage) {
    // Each round yields as many reports as there are heaps, and the first one alone counts. With
    // three heaps, the first report of stage 1 starts the second round and the other two do
    // nothing.
    if (stage == 1) {
        if (!std::exchange(firstExplosion_, true)) startAnotherExplosionAnima(2);
        return;
    }
    if (std::exchange(secondExplosion_, true)) return;

    const auto mine = mines().getMineDataByPage(page_);
    // After the second round, products left in the player's own mine lead to a product check for
    // this page. A foreign or empty mine ends here without an event.
    if (mine && mine->isMySelfOwnMine() && mine->productCount > 0) {
        EventUtil::postEvent(MineDataManage::productCheckEvent(page_));
    }
}

}  // namespace vh
