/*
 * Builds a battlefield scene for tests, which is its own field controller and answers the battle
 * through a headless host. A test calls loadAssets(), then show(), which creates the scene and
 * prepares the army in init(); a live fight then needs fill() for each side before start(). A
 * replay takes its armies from the record, so fill() is left out. From then on the engine's frames
 * reach update(), which passes the time to the layer. The row helpers write the plain number rows
 * that fill() hands to ArmyInfo.
 */
#pragma once

#include "assets/loading/configs_loader.h"
#include "assets/loading/resource_loader.h"
#include "assets/skeleton/skeleton_factory.h"
#include "battle/battle_manager.h"
#include "battle/headless/headless_host.h"
#include "battle/heroes/hero.h"
#include "battle/records/army_info.h"
#include "battle/replay/replay_data.h"
#include "battle/sample_tables.h"
#include "battle/units/unit_army.h"
#include "config/attr_map.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/scene/scene.h"
#include "game/battle_view/bars/fight_hp_progress.h"
#include "game/battle_view/bars/ring_effect_mgr.h"
#include "game/battle_view/battle_render_layer.h"
#include "game/battle_view/drag/drag_effect.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/rounds/fight_round_switcher.h"
#include "game/battle_view/war_back_ground.h"
#include "game/battle_view/war_helper.h"
#include "support/game_driver.h"

namespace vh::test {

// The numbers are told apart by position alone. A troop in column 2, row 0 becomes {id, kOwn, 2,
// 0, 1, 0}; a hero's row differs in having the level in second place.
inline std::vector<int> troopRow(const ClassType* type, int column, int row) {
    return {type->id(), UnitSource::kOwn, column, row, 1, 0};
}

// The spells stand as pairs of id and 1 between two -1 entries. Spells 7 and 8 give -1, 7, 1, 8,
// 1, -1, 0, 0 after the first six numbers; without spells the two -1 entries are neighbours.
inline std::vector<int> heroRow(const ClassType* type, int column, int row, int level = 10,
                                const std::vector<int>& spells = {}) {
    std::vector<int> data = {type->id(), level, column, row, 1, 0, -1};
    for (const int spell : spells) data.insert(data.end(), {spell, 1});
    data.insert(data.end(), {-1, 0, 0});
    return data;
}

inline std::vector<int> wallRow(int hp) {
    return {ClassType::wall_none->id(), hp};
}

/// A battlefield with the least controller that can run one: no player, no interface, no server.
class TestField : public engine::Scene, public FieldController {
public:
    /// Starts the game and loads what a fight needs.
    static void loadAssets(GameDriver& game) {
        muteDiagnostics();
        game.showEmptyScene();
        ConfigsLoader::load();
        ResourceLoader::sharedLoader()->loadGroup("common");
        ResourceLoader::sharedLoader()->loadGroup("war");
        SkeletonFactory::sharedManager()->loadOther();
    }

    /// Prepared, but with empty armies. With a `replay` it plays that instead, mirrored.
    static TestField& show(GameDriver& game, const HeadlessWorld& world = {},
                           const Json::Value& replay = {}) {
        // The field before must be gone, since all fields share the effects.
        game.show(engine::create<engine::Scene>());

        TestField* field = engine::create<TestField>(world, replay);
        game.show(field);
        // The reference is good only while this field is on stage; the next show() ends it.
        return *field;
    }

    // Members are destroyed before the base class lets go of its children. Taking the children
    // down here lets the views, which were given this controller, go while host_ and switcher
    // still exist.
    ~TestField() override { removeAllChildren(); }

    bool init(const HeadlessWorld& world, const Json::Value& replay) {
        // Comes first because getBattleHost() dereferences the optional, and the parts created
        // below are handed this object as their controller.
        host_.emplace(world);
        layer_ = engine::create<BattleRenderLayer>();
        // The scene owns the layer from here on; layer_ is a plain pointer that only refers to it.
        addChild(layer_);
        layer_->setWarBackGround(engine::create<WarBackGround>(*this));
        layer_->getWarBackGround()->setImageData(getFightingType(), false);
        layer_->setRenderArmy(engine::create<RenderArmy>(*this));
        layer_->setDragEffect(engine::create<DragEffect>(*this));
        layer_->setHpProgress(engine::create<FightHpProgress>(*this));
        layer_->setRingEffectMgr(engine::create<RingEffectMgr>(*this));
        bars().fightType(getFightingType());
        layer_->getRingEffectMgr()->fightType(getFightingType());

        // The default replay is a null value and means a live fight. Anything else is read as a
        // record.
        if (replay.isNull()) {
            army().prepareForFight();
        } else {
            auto data = std::make_shared<ReplayData>();
            data->fromJson(replay);
            army().prepareForReplay(std::move(data), true);
        }

        // Without this the engine would not call update(), and the fight would stand still.
        scheduleUpdate();
        return true;
    }

    // Every hero among the rows gets the same equipment, and gets it before createArmy() reads the
    // info.
    void fill(bool isLeft, const ArmyInfo::Rows& rows, const AttrMap& equipment = {}) {
        ArmyInfo info;
        info.initiate(rows, kReplayVersion);
        for (const auto& hero : info.getHeroInfos()) hero->setEquipAttr(equipment);
        WarHelper::createArmy(info, isLeft, true);
    }

    // The army is started before the message is posted, so whoever hears it finds the fight
    // already begun.
    void start() {
        army().startFight();
        EventUtil::postEvent(MyProtocal::Msg_Start);
    }

    void update(float dt) override {
        layer_->update(dt);
        if (switcher) switcher->update(dt);
    }

    // These accessors dereference without a check, so they may be used only once init() has set up
    // the layer and its parts.
    RenderArmy& army() const { return *layer_->getRenderArmy(); }
    BattleManager& battle() const { return *army().getBattleManager(); }
    FightHpProgress& bars() const { return *layer_->getFightHpProgress(); }
    DragEffect& drag() const { return *layer_->getDragEffect(); }

    BattleHost& getBattleHost() override { return *host_; }
    FightingType getFightingType() const override { return FightingType::Pvp; }
    BattleRenderLayer* getBattleLayer() const override { return layer_; }
    FightRoundSwitcher* getFightSwitcher() const override { return switcher.get(); }
    // Moves nothing and only counts, so that a test can tell how often the camera was asked for.
    void moveCamer() override { ++cameraMoves; }
    bool showsGraves() const override { return true; }
    std::vector<int> getValidGridCols(const ClassType*) const override {
        return {0, 1, 2, 3, 4, 5};
    }

    // Empty unless a test sets it. It is owned here, since getFightSwitcher() gives out a bare
    // pointer.
    RefPtr<FightRoundSwitcher> switcher;
    int cameraMoves = 0;

private:
    // Optional because the host needs the world, which arrives only with init().
    std::optional<HeadlessHost> host_;
    BattleRenderLayer* layer_ = nullptr;
};

}  // namespace vh::test
