/*
 * Puts halos under the fighters and recovery marks on their figures once the battle starts.
 * RingEffectMgr registers for Msg_Start, and its handler walks both armies, makes a RingEffect for
 * each fighter that gets a halo and then stops listening. Its update passes the frame time on to
 * the halos. A hero's halo is judged once, in init, and goes out when he dies; a troop's is judged
 * anew each frame from the unit's two ring flags.
 */
#include "game/battle_view/bars/ring_effect_mgr.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "battle/battle_manager.h"
#include "battle/heroes/equip_attr.h"
#include "battle/units/unit_army.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/battle_view/battle_render_layer.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"

namespace vh {

using namespace engine;

namespace {

/// This legend suit lights the ground by itself.
constexpr int kSuitWithOwnHalo = 7;
constexpr float kVikingDrop = 20;

bool wearsRings(const Hero* hero) {
    return hero && hero->haveRingEquip();
}

bool hasAttribute(const Hero* hero, int id) {
    return hero && hero->haveEquipAttrWithType(id);
}

void giveRecoveryMark(const Unit& unit, bool permanent) {
    if (auto* view = RenderUnitHelper::getRenderUnitFromUnit(unit))
        view->initAddhpEffect(permanent);
}

}  // namespace

bool RingEffect::init(Unit& unit) {
    unit_ = &unit;
    offsetY_ = RenderUnitHelper::getRenderUnitOffset(unit.getClassType());
    if (unit.getUnitType() == GlobalType::viking) offsetY_ -= kVikingDrop;

    halo_ = RenderUnitHelper::createLooping(spine_map_unithalo,
                                            unit.isHero() ? "stand" : "otherplayer");
    const int halfWidth = unit.getInfo().width / 2;
    // The halved width is a whole number: widths 2 and 3 both give 1 and a scale of 1.5, while
    // width 1 gives 0, is raised to 0.85 and ends at 1.275.
    halo_.skeleton->setScale(std::max(static_cast<float>(halfWidth), 0.85f) * 1.5f);
    addChild(halo_.skeleton);

    setVisible(wearsRings(unit.asHero()));
    return true;
}

void RingEffect::update(float dt, bool followsFigure) {
    const RenderUnit* view = RenderUnitHelper::getRenderUnitFromUnit(*unit_);
    if (!view) return;

    Skeleton& figure = *view->getSkeleton();
    // Read before visibility is settled below, so the figure's shadow answers to the last frame's
    // halo, and a dead fighter gets his shadow back.
    figure.enableShadowBone(!isVisible());
    if (!unit_->isAlive()) return setVisible(false);

    setPosition(followsFigure ? figure.getPosition()
                              : WarHelper::toScreen(unit_->getPosition()) + Vec2{0, offsetY_});
    if (!unit_->isHero()) showRingState();
    if (isVisible() && halo_.player) halo_.player->update(dt);
}

void RingEffect::showRingState() {
    const bool first = unit_->isRingActive();
    const bool second = unit_->isRingActive2();
    setVisible(first || second);

    // With both flags off this gives Second, but the next line returns before storing it, so mode_
    // keeps the last state shown.
    const Mode mode = first && second ? Mode::Both : first ? Mode::Single : Mode::Second;
    if (!isVisible() || std::exchange(mode_, mode) == mode) return;

    for (const char* name : {"bone1", "bone2"}) {
        Bone* bone = halo_.skeleton->findBone(name);
        if (!bone) continue;

        if (mode == Mode::Both) {
            bone->setAttachName("sp_halodouble");
        } else {
            // The enum's values serve as attachment indexes, so Single must stay 0 and Second 1.
            bone->setAttachIndex(static_cast<int>(mode));
        }
    }
}

bool RingEffectMgr::init(FieldController& controller) {
    controller_ = &controller;
    return true;
}

void RingEffectMgr::fightType(FightingType type) {
    // A type placed after Map in the enum gets no halos unless it is Guide, so the enum's order
    // matters here.
    if (type > FightingType::Map && type != FightingType::Guide) return;

    EventUtil::addListener(this, &RingEffectMgr::onMsg_WarStart, MyProtocal::Msg_Start);
}

void RingEffectMgr::removeMsgListener() {
    EventUtil::removeListener(this, MyProtocal::Msg_Start);
}

void RingEffectMgr::onMsg_WarStart() {
    const BattleManager& battle =
        *controller_->getBattleLayer()->getRenderArmy()->getBattleManager();
    // One hero with rings on either side is enough to give both armies halos.
    const bool showsRings =
        wearsRings(battle.getLogicLeftHero()) || wearsRings(battle.getLogicRightHero());

    for (const bool isLeft : {true, false}) {
        const UnitArmy& army = battle.getArmy(isLeft);
        if (showsRings) addHalos(army);
        if (hasAttribute(army.getHero(), equip_attr::kHpRecovery)) {
            giveRecoveryMark(*army.getHero(), true);
        }
    }
    removeMsgListener();
}

void RingEffectMgr::addHalos(const UnitArmy& army) {
    const bool ringHeals = hasAttribute(army.getHero(), equip_attr::kRingRecovery);

    for (Unit* unit : army.getAllUnits()) {
        const Hero* hero = unit->asHero();
        if (!hero && ringHeals) giveRecoveryMark(*unit, false);
        if (hero && hero->getHeroInfo().legendSuit == kSuitWithOwnHalo) continue;

        halos_.push_back(create<RingEffect>(*unit));
        addChild(halos_.back());
    }
}

void RingEffectMgr::update(float dt) {
    const bool followsFigures = controller_->getFightSwitcher() != nullptr;
    for (RingEffect* halo : halos_) halo->update(dt, followsFigures);
}

}  // namespace vh
