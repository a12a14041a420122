#include "game/battle_effects/effects_fixture.h"

#include "assets/catalogue/catalogue.h"
#include "assets/loading/resource_loader.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_batch.h"
#include "game/battle_view/battle_render_layer.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"
#include "support/player_login.h"

namespace vh::test {

EffectsTest::EffectsTest() {
    logIn(game);
    for (const char* group : {"common", "war"}) ResourceLoader::sharedLoader()->loadGroup(group);
    SkeletonFactory::sharedManager()->loadOther();

    layer_ = engine::create<BattleRenderLayer>();
    engine::Node* meadow =
        ResourceDataHelper::createSpirte(image_war_back, nullptr, WarHelper::getVisibleWidth(), 640);
    meadow->setAnchorPoint({});
    layer_->addChild(meadow);

    army = engine::create<RenderArmy>(static_cast<FieldController&>(*this));
    layer_->setRenderArmy(army);
    army->prepareForFight();
    army->scheduleUpdate();
    game.show(layer_);
}

EffectsTest::~EffectsTest() {
    // The field asks this controller, so it goes first.
    game.showEmptyScene();
    game.runFrames(2);
}

Unit& EffectsTest::place(bool isLeft, const ClassType* type, int column, int row) {
    Unit* unit = army->addUnitByInput(column, row, isLeft, type, 0);
    if (!unit) throw std::runtime_error("no room for the fighter");

    placed_.push_back(unit);
    return *unit;
}

void EffectsTest::startStandstill() {
    army->startFight();
    for (Unit* unit : placed_) {
        unit->getBaseData().speed = 0;
        unit->deltaRangeX(-unit->getRangeX());
    }
}

RenderUnit& EffectsTest::viewOf(const Unit& unit) {
    return *RenderUnitHelper::getRenderUnitFromUnit(unit);
}

void EffectsTest::expectAllToEnd() {
    game.waitUntil([] { return !warEffects().isAnyEntityActive(); }, "the end of all effects", 20);

    EXPECT_EQ(warEffects().getSpriteNode()->getChildrenCount(), 0);
    EXPECT_EQ(game.findAll<Skeleton>(&warEffects()).size(), 0U);
}

}  // namespace vh::test
