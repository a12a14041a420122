/*
 * Builds one map's entry from its id, state and boss type, then answers taps on it and carries out
 * its win. The picture in icon_ comes first, because boss marks, badge, glow and captions are all
 * hung on it. A first tap fills the mission panel and raises the shared button of the content, or
 * the hint about the next map; a later tap, with the button still up and the entry selected, asks
 * the button for its tips. A win travels the other way: capture() looks up the following maps
 * among the content's entries, points at them and unlocks them.
 */
#include "game/map_ui/overview/outline_item.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_progress.h"
#include "game/map_ui/minimap/mini_map.h"
#include "game/map_ui/minimap/mini_map_widgets.h"
#include "game/map_ui/missions/map_task_panel.h"
#include "game/map_ui/overview/outline_button.h"
#include "game/map_ui/overview/outline_content.h"
#include "game/map_ui/overview/outline_map.h"
#include "game/player/model/local_server.h"

namespace vh {

using namespace engine;

namespace {

// Drawing orders of the entry's own children: a boss's head lies over the lock's layer, and the
// hero over both. kHintOrder alone is used in the running scene.
constexpr int kIconOrder = 1;
constexpr int kLockOrder = 999;
constexpr int kBossOrder = 2020;
constexpr int kHeroOrder = 3030;
constexpr int kHintOrder = 10000;

// Boss types count from here, so the remainder gives a boss's index: 901 gives 1.
constexpr int kFirstBoss = 900;
// Compared with a squared distance, which spares the root; the reach is about 71 units around the
// entry's point.
constexpr float kReachSquared = 5046;
constexpr float kSelectedScale = 1.15f;
// A special map's island bears its name and no stars, in letters as large as the atlas's titles.
constexpr float kSpecialCaptionSize = 20;

/// Until it opens, the player is told to take the maps in their order.
constexpr int kFirstFreeMap = 6;
/// It lies between 5 and 6.
constexpr int kForgeMap = 14;

struct SpecialLook {
    int mapId;
    const char* frame;
    /// From the top right corner of the frame.
    Vec2 badge;
};

constexpr SpecialLook kSpecialLooks[] = {
    {MapHelper::kMilitaryCompeTag, "minimap_abattoir_color.png", {-92, -10}},
    {MapHelper::kMapWorldBossTag, "minimap_portal_color.png", {-130, -11}},
    {MapHelper::kMapGroupBossTag, "minimap_pvp_color.png", {-203, -11}},
};

// Two maps wait for a win, on map 6 and on map 3. Any other id opens as soon as isSpecialMap
// accepts it.
bool opensByRule(int mapId) {
    switch (mapId) {
        case MapHelper::kMilitaryCompeTag: return MapHelper::isWinforID(6);
        case MapHelper::kMapWorldBossTag: return MapHelper::isWinforID(3);
        default: return MapHelper::isSpecialMap(mapId);
    }
}

// The order of play runs 4, 5, 14, 6, 7: the forge is slipped in after 5, and leads back to 6.
int mapAfter(int mapId) {
    if (mapId == kFirstFreeMap - 1) return kForgeMap;
    return mapId == kForgeMap ? kFirstFreeMap : mapId + 1;
}

/// The overview's font has only English letters.
std::string englishName(const std::string& mapName) {
    // The language is fixed here, whatever the player has chosen. Map "3" looks up the key
    // "map3_name".
    return LocalizedString::Instance()->getLocalStringByLocalCode("map" + mapName + "_name", "en");
}

}  // namespace

// Types 902 and 912 share one head, and a type without a case, such as 905, gets the plain boss
// frame.
const char* OutlineItem::getBossNameFromType(int bossType) {
    switch (bossType) {
        case 901: return "strategicmap_boss2";
        case 902:
        case 912: return "strategicmap_boss3";
        case 903: return "strategicmap_medusa";
        case 904: return "strategicmap_deathknight";
        case 910: return "strategicmap_boss_2";
        case 911: return "strategicmap_boss2_2";
        case 913: return "strategicmap_medusa_2";
        default: return "strategicmap_boss";
    }
}

OutlineItem* OutlineItem::create(OutlineContent* content, const MapUnit& map) {
    return engine::create<OutlineItem>(content, map);
}

bool OutlineItem::init(OutlineContent* content, const MapUnit& map) {
    content_ = content;
    id_ = map.id;
    name_ = map.name;
    state_ = map.state;
    bossType_ = map.boss_type;

    // Must precede the looks below: showCapture() changes the frame of the icon made here, and
    // showBossHead() asks whether there is one.
    initMiniPoints();
    // A boss is tested before the state, since its head carries its own lock or mark in place of
    // the entry's.
    if (getIsHaveBoss()) {
        showBossHead(readBossProgress());
    } else if (state_ == MapState::Locked) {
        locked();
    } else if (state_ == MapState::Cleared) {
        showCapture();
    }

    // A special map is never done with: each visit starts it anew.
    if (opensByRule(id_)) {
        // This writes to the shared map table, so others who read the map's state see it open too;
        // unlock() changes only this entry.
        MapHelper::_mapconf[id_].state = MapState::Open;
        unlock();
    }
    return true;
}

// Looks

void OutlineItem::initMiniPoints() {
    const auto special = std::ranges::find(kSpecialLooks, id_, &SpecialLook::mapId);
    if (special != std::end(kSpecialLooks)) {
        icon_ = Sprite::createWithFrameName(special->frame);

        Sprite* badge = Sprite::createWithFrameName("notify_28_28.png");
        // The offset is added to the frame's top right corner: on a frame 300 by 200, {-92, -10}
        // puts the badge at (208, 190).
        badge->setPosition(Vec2(icon_->getWidth(), icon_->getHeight()) + special->badge);
        icon_->addChild(badge, 10, kBadgeTag);
    } else if (!getIsHaveBoss() && id_ != MapHelper::kLeagueWarTag) {
        // A boss's entry gets no point, which leaves icon_ null until showBossHead() fills it.
        icon_ = Sprite::createWithFrameName("minimap_point0.png");
    }

    if (icon_) addChild(icon_, kIconOrder, kIconTag);
    showNotify();
}

// Can be called again whenever the news may have changed; entries without a badge are left alone.
void OutlineItem::showNotify() {
    Node* badge = icon_ ? icon_->getChildByTag(kBadgeTag) : nullptr;
    if (!badge) return;

    badge->setVisible(filterSpecialMapsNoMessage(name_));
    // The glow is made once, the first time there is news. From then on update() shows and hides
    // it.
    if (!badge->isVisible() || glow_.figure()) return;

    glow_ = SkeletonClip(spine_ui_highclasslight, SkeletonFactory::kDefaultAni, true);
    glow_.addTo(icon_, icon_->getContentSize().center());
    glow_.restart();
}

OutlineItem::BossProgress OutlineItem::readBossProgress() const {
    const LocalServer& saved = *LocalServer::Instance();
    const std::array done{saved.getBoss1(), saved.getBoss2(), saved.getBoss3()};

    // Type 902 gives 2 and reads the third flag; 903 gives 3, which is past the array, so only the
    // win on the map counts for it.
    const size_t index = bossType_ % kFirstBoss;
    // A beaten boss outranks a cleared map, so the flag is asked first.
    if (index < done.size() && done[index]) return BossProgress::Done;
    return MapHelper::isWinforID(id_) ? BossProgress::MapCleared : BossProgress::None;
}

// An icon that is already there keeps its place and order and only changes its frame.
void OutlineItem::showBossHead(BossProgress progress) {
    if (icon_) {
        icon_->setSpriteFrame(getBossNameFromType(bossType_));
    } else {
        icon_ = Sprite::createWithFrameName(getBossNameFromType(bossType_));
        addChild(icon_, kBossOrder, kIconTag);
    }

    // Marks are children of the head, so the corners are the head's. The mark is returned for the
    // caller to scale.
    const auto addMark = [this](Sprite* mark, Vec2 corner, int tag) {
        UIHelper::addNodeAt(icon_, mark, corner, 1);
        mark->setTag(tag);
        return mark;
    };

    // The map is won but the boss is not yet marked as done, hence the notice. The lock is left
    // for a boss with neither, on a map that is not open.
    if (progress == BossProgress::MapCleared) {
        addMark(Sprite::createWithFrameName("notify_28_28"), Anchor::kTopRight, kBossNoticeTag);
    } else if (progress == BossProgress::Done) {
        addMark(ResourceDataHelper::createSpirte(image_ui_button_confirm), Anchor::kBottomRight,
                kBossDoneTag)
            ->setScale(0.5f);
    } else if (state_ != MapState::Open) {
        addMark(Sprite::createWithFrameName("mm_locked"), Anchor::kBottomRight, kLockTag);
    }
}

void OutlineItem::locked() {
    // A special map gets no padlock here, even while its state is Locked.
    if (MapHelper::isSpecialMap(id_)) return;

    Sprite* lock = Sprite::createWithFrameName("mm_locked");
    lock->setScale(1.3f);
    addChild(lock, kLockOrder, kLockTag);
}

void OutlineItem::unlock() {
    state_ = MapState::Open;
    // An ordinary map's lock hangs on the entry and a boss's on its head, so both parents are
    // searched.
    removeChildByTag(kLockTag);
    if (icon_) icon_->removeChildByTag(kLockTag);
}

void OutlineItem::showCapture() {
    // Bosses and special maps keep their own picture after a win.
    if (!MapHelper::isSpecialMap(id_) && !getIsHaveBoss()) {
        icon_->setSpriteFrame("minimap_point3.png");
    }
}

// Makes a new hero at each call; on a special map he stands 25 lower.
void OutlineItem::fight() {
    Sprite* hero = createMiniHeroIcon();
    hero->setScale(0.8f);
    if (MapHelper::isSpecialMap(id_)) hero->setPositionY(-25);
    addChild(hero, kHeroOrder, kHeroTag);
}

void OutlineItem::addCaption() {
    // Without an icon there is nothing to hang a caption on, and a second call must not add
    // another one.
    if (!icon_ || label_ || stars_) return;

    if (MapHelper::isSpecialMap(id_)) {
        label_ = MiniMapLabel::create(englishName(name_), kSpecialCaptionSize,
                                      MiniMapLabel::kNoWrap, TextAlignment::Center);
        // Anchored by its top with no gap, the name hangs down from the frame's upper edge. The
        // stars below are anchored by their bottom, and so stand 10 above the icon.
        attachNode(label_, Anchor::kTop, 0);
        // Only after attachNode(), because the caption's box is measured where it finally stands.
        keepBadgeClearOfCaption();
    } else {
        stars_ = MiniMapStars::create();
        // The score starts at 0 and stays there if the map has no missions to read stars from.
        stars_->setData(0, englishName(name_));
        attachNode(stars_, Anchor::kBottom, 10);
        setTaskStarsData();
    }
}

void OutlineItem::attachNode(Node* caption, Vec2 anchor, float gap) {
    // With the anchor ignored, the position would mean the caption's corner and not the point
    // chosen by the caller.
    caption->setIgnoreAnchorPointForPosition(false);
    caption->setAnchorPoint(anchor);
    caption->setPosition(icon_->getWidth() / 2, icon_->getHeight() + gap);
    // Order 2 keeps the caption under the badge, which has 10.
    icon_->addChild(caption, 2);
}

float OutlineItem::getCaptionTop() const {
    const Node* caption = stars_ ? static_cast<const Node*>(stars_) : label_;
    if (!caption || !caption->isVisible()) return 0;

    // The box is in the icon's coordinates. Going through world space brings it into the entry's
    // own, where the icon's offset counts and the entry's selection scale cancels out.
    const Vec2 top{0, caption->getBoundingBox().maxY()};
    return convertToNodeSpace(icon_->convertToWorldSpace(top)).y;
}

void OutlineItem::setCaptionSuffix(const std::string& suffix) {
    if (!label_) return;

    // Built from the name each time, so that suffixes replace one another and do not pile up. The
    // width changes with it, hence the new place for the badge.
    label_->setString(englishName(name_) + suffix);
    keepBadgeClearOfCaption();
}

// Our captions run wider than the frames under them, and would reach the badge at its corner, so
// the badge stands just left of its caption wherever the caption would touch it.
void OutlineItem::keepBadgeClearOfCaption() {
    constexpr float kBadgeGap = 4;
    const auto special = std::ranges::find(kSpecialLooks, id_, &SpecialLook::mapId);
    Node* badge = icon_ ? icon_->getChildByTag(kBadgeTag) : nullptr;
    if (!badge || !label_ || special == std::end(kSpecialLooks)) return;

    // Both boxes are in the icon's coordinates. With the caption's left edge at 60 and a badge 28
    // wide this gives 60 - 4 - 14 = 42; on a frame 200 wide with an offset of -92 the usual place
    // is 108, so the badge moves to 42.
    const float besideTheCaption =
        label_->getBoundingBox().minX() - kBadgeGap - badge->getBoundingBox().size.width / 2;
    badge->setPositionX(std::min(icon_->getWidth() + special->badge.x, besideTheCaption));
}

// Leaves the stars as they are when the map has no missions, and does nothing for entries without
// stars.
void OutlineItem::setTaskStarsData() {
    const auto* missions = MapTaskManager::getInstance()->getMapTasks(id_);
    if (stars_ && missions) stars_->setScore(missions->stars);
}

void OutlineItem::update(float dt) {
    // Before the early return, as the mascot must move on entries that have no glow too.
    if (hintMascot_) hintMascot_->updateAni(dt);
    if (!glow_.figure()) return;

    // Asked anew at each update, so the glow goes out once the news has been seen. The badge
    // itself waits for showNotify().
    const bool hasNews = filterSpecialMapsNoMessage(name_);
    glow_.setVisible(hasNews);
    if (hasNews) glow_.advance(dt);
}

// Choosing it

bool OutlineItem::checkClick(Vec2 point) {
    const Vec2 offset = point - getPosition();
    // The point and the position are both in the content's coordinates. An offset of (50, 50)
    // gives 5000 and hits; (60, 40) gives 5200 and misses. A miss also forgets that the info was
    // shown, so the next hit starts over.
    if (offset.x * offset.x + offset.y * offset.y >= kReachSquared) {
        infoShown_ = false;
        return false;
    }

    // The button may be up for another entry, if this one has only had the hint to show.
    OutlineButton& button = content_->getButton();
    if (!infoShown_ || !selected_ || !button.isUp()) {
        showInfo();
    } else if (state_ != MapState::Locked && MapHelper::fightingID != 0 &&
               filterSpecialMaps(name_)) {
        // filterSpecialMaps() is the last condition because it may open a box: a locked map, or no
        // current fight, must not bring one up.
        button.showTipsMessage(*this);
    }
    return true;
}

void OutlineItem::showInfo() {
    infoShown_ = true;
    // A locked ordinary map answers the tap but shows nothing.
    if (state_ == MapState::Locked && !MapHelper::isSpecialMap(id_)) return;

    setMapTaskData();
    // The hint takes the button's place, so the tap offers no way into a map that is out of turn.
    if (needsNextMapHint()) {
        showNextMapHint();
    } else {
        content_->getButton().fadeIn(*this);
    }
}

void OutlineItem::setMapTaskData() {
    content_->getView().getMiniMap().getTaskPanel()->setData(MapHelper::getMapUnit(id_));
    setTaskStarsData();
}

void OutlineItem::select() {
    // Only the flag and the size change here; whoever selects an entry must unselect the one
    // before.
    selected_ = true;
    setScale(kSelectedScale);
}

void OutlineItem::unselect() {
    selected_ = false;
    setScale(1);
}

void OutlineItem::changeMap() {
    if (filterSpecialMaps(name_)) MapHelper::changeMap(id_, getWorldPosition(), true);
}

// After a win

void OutlineItem::capture() {
    // Recorded before the following maps are opened below.
    recordMapCleared(id_);
    state_ = MapState::Cleared;
    showCapture();

    const MapUnit& map = MapHelper::getMapUnit(id_);
    // Counts only the entries found, and is the index of the arrow: 0 for the first and 1 for the
    // second, which must stay below OutlineMap::kBranches.
    int branch = 0;
    for (OutlineItem* child : content_->getItems()) {
        if (child->id_ != map.lcID && child->id_ != map.rcID) continue;

        // The arrow's height depends on the state, so it is set while a new map still counts as
        // Locked. Unlocking first would raise the arrow from 50 to 60.
        content_->getView().attachArrow(*child, branch++);
        // A map already cleared must not fall back to Open.
        if (child->state_ == MapState::Locked) child->unlock();
    }
}

bool OutlineItem::needsNextMapHint() const {
    const OutlineItem* current = content_->getView().getFightItem();
    // The first clear is read from the entry the player is on, not from the one tapped. After a
    // first win on 5, each entry but 14 gives the hint, that of 5 included, for as long as map 6
    // is locked.
    return afterClear_ && current && current->firstClear_ &&
           current->id_ != MapHelper::kMapWorldBossTag && id_ != mapAfter(current->id_) &&
           MapHelper::getMapUnit(kFirstFreeMap).state == MapState::Locked;
}

void OutlineItem::showNextMapHint() {
    constexpr auto kPlace = GuidePumkinSpine::Place::TopLeft;

    // The mask belongs to the scene and is held weakly here, so it is made again if it has gone.
    if (!hintMask_) {
        hintMask_ = GuidLayer::create();
        hintMask_->setCallback({this, &OutlineItem::closeNextMapHint});
        Director::get().getRunningScene()->addChild(hintMask_.get(), kHintOrder);
    }
    // Closing the hint turns touches off but leaves the mask in the scene; a reused mask needs
    // them back.
    hintMask_->setTouchEnabled(true);

    if (hintMascot_) {
        hintMascot_->setVisible(true);
        hintMascot_->changeType(kPlace);
    } else {
        hintMascot_ = GuidePumkinSpine::create(kPlace);
        hintMask_->addChild(hintMascot_.get());
    }
    hintMascot_->changeTalk(tr("guide_select_nextmap"));
}

void OutlineItem::closeNextMapHint() {
    hintMask_->setTouchEnabled(false);
    if (hintMascot_) hintMascot_->gone();
}

}  // namespace vh
