/*
 * Builds a hero figure from JSON, with a name plate above it, either as an enemy with a health bar
 * or as a fellow player without one. Both init() overloads go through initFigure(), which settles
 * the build, the scale and the plate before anything else is placed. Orcs and other heroes differ
 * in the heights and margin that buildOf() gives. Dying fades the figure and either fades the
 * plate or, in a group-boss fight, leaves a tomb.
 */
#include "game/map/enemies/map_npc.h"

#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "config/global_type.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/map/board/map_ground.h"
#include "game/map/board/map_loader.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/battle_layout.h"
#include "ui/badges/player_name.h"
#include "ui/layout/ui_helper.h"
#include "util/json_util.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kOrcHeroId = 1;

/// A figure is as tall as its node but stands well inside it, so its head is above the node's top.
constexpr float kHeadroom = 0.48f;

/// A height on the figure: a share of it, less some points.
struct Height {
    float share;
    float drop;

    // On a figure 200 high, an orc's plate (0.8, 22) comes to 200 * 1.28 - 22 = 234 and his bar
    // (0.65, 7) to 200 * 1.13 - 7 = 219, both above the node's top. The result is in the figure's
    // own unscaled points.
    Vec2 on(const Node& figure) const {
        return {figure.getWidth() / 2, figure.getHeight() * (share + kHeadroom) - drop};
    }
};

struct Build {
    Height plate;
    Height healthBar;
    float selectMargin;
};

const Build& buildOf(bool isOrc) {
    static constexpr Build kOrc{{0.8f, 22}, {0.65f, 7}, 0.55f};
    static constexpr Build kOthers{{0.9f, 22}, {0.75f, 13}, 0.25f};
    return isOrc ? kOrc : kOthers;
}

}  // namespace

bool MapNPC::init(const Rect& rect, int id, int hp) {
    setID(id);
    // Must be set before showHP() is given it below.
    hp_ = hp;
    if (!initFigure(MapTables::entry(MapData::instance().tables().mapEnemy, id))) return false;

    // Puts the anchor at its own share of the rectangle's height: from y 100, 80 high, an anchor
    // of 0.5 gives 140.
    setPosition(rect.center().x, rect.minY() + rect.size.height * getAnchorPoint().y);

    Node* bar = showHP(hp_);
    // Only after initFigure(), which sets isOrc_ and gives the node its figure.
    bar->setPosition(buildOf(isOrc_).healthBar.on(*this));
    addChild(bar);
    return true;
}

bool MapNPC::init(const Json::Value& member) {
    // This turns off the fight in onHeroStop(). The health stays 0, so cutHP() does nothing to him
    // either.
    isEnemy_ = false;
    if (!initFigure(member)) return false;

    setPosition(parseMapPoint(JsonUtil::getString(member, "hero_position")));
    return true;
}

bool MapNPC::initFigure(const Json::Value& hero) {
    // A hero without a "hero_id" counts as an orc.
    isOrc_ = JsonUtil::getInt(hero, "hero_id", kOrcHeroId) == kOrcHeroId;
    Skeleton* figure = UnitSkeletonFactory::createHeroSkeletonByMapJson(hero, true);
    if (!initFromUnitSkeleton(MapItemType::npc_hero, figure)) return false;

    // Faces either way at random, newly chosen each time the figure is made.
    skeleton_->setFlipX(SystemRandom::next() % 2 == 0);
    standPlayer_ = playLooping(SkeletonFactory::kStandAni);
    setScale(MapHelper::getMapSkeletonScale(isOrc_ ? GlobalType::hero_orc : nullptr));
    setSelectMarginScale(buildOf(isOrc_).selectMargin);
    addNamePlate(hero);
    // update() ticks this player unchecked, so a figure that cannot stand fails both overloads.
    return standPlayer_ != nullptr;
}

void MapNPC::addNamePlate(const Json::Value& hero) {
    // With no layout in the data the plate shows level 1.
    const auto layout = BattleLayout::getBattleLayoutFromMapJsonPlayerData(hero);
    PlayerName* name = PlayerName::create(JsonUtil::getString(hero, "hero_name"),
                                          {.level = layout ? layout->heroLevel : 1,
                                           .levelFontSize = 15,
                                           .showLevel = true,
                                           .country = JsonUtil::getString(hero, "country")});

    // Leaves a margin around the name: 80 by 20 gives a board of 100 by 30.
    const Size size(name->getWidth() + 20, name->getHeight() + 10);
    namePlate_ = UIHelper::createBoard("ui_nameNpc", {17, 14, 1, 1}, size);
    // Lets the name and the arrow fade together with the board in dying().
    namePlate_->setCascadeOpacityEnabled(true);
    namePlate_->setAnchorPoint(Anchor::kBottom);
    namePlate_->setPosition(buildOf(isOrc_).plate.on(*this));
    UIHelper::addNodeAt(namePlate_, name, Anchor::kCenter);
    addChild(namePlate_);

    Sprite* arrow = Sprite::createWithFrameName("ui_arrow_npc");
    // The arrow's top edge lies 5 above the board's bottom, whatever its height: 20 high, it is
    // centred at -5. Order -1 hides that overlap behind the board.
    arrow->setPosition(size.width / 2, 5 - arrow->getHeight() / 2);
    namePlate_->addChild(arrow, -1);
}

void MapNPC::dying() {
    fadeHealthBars();
    skeleton_->runAction(sequence(fadeAway(), call({this, &MapNPC::finish})));

    if (MapHelper::fightingID == MapHelper::kMapGroupBossTag) {
        // The tomb is placed from the plate's position, and here the plate is not faded.
        leaveTomb();
    } else {
        namePlate_->runAction(fadeAway());
    }
}

void MapNPC::leaveTomb() {
    const MapGround* ground = MapBoard::_currentGround.get();
    if (!ground) return;

    // The plate's position is in the node's unscaled points. At a scale of 0.5, (40, 234) becomes
    // (20, 117) from the node's corner on the board.
    const Vec2 plate = getBoundRect().origin + namePlate_->getPosition() * getScaleX();
    ground->getLoader().addFallenHero(getID(), getPosition(), plate);
}

void MapNPC::shocked() {
    flashAt(getPosition());
    // Hides the figure alone; the plate and the bar stay in sight.
    skeleton_->setVisible(false);
}

void MapNPC::shockedover() {
    skeleton_->setVisible(true);
}

void MapNPC::update(float dt) {
    MapEnemy::update(dt);
    standPlayer_->update(dt);
}

}  // namespace vh
