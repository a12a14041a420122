/*
 * Times animated skeletons in three ways: drawing a field of them, reading their files, and
 * reloading the common asset group. The drawing benchmark hands a scene to measureFrames, which
 * steps it and fills the counters that the budgets then read, so the checks come after it. The
 * scene advances the animation players itself, from a list filled as the troops are added.
 */
#include <benchmark/benchmark.h>

#include "assets/catalogue/catalogue.h"
#include "assets/loading/resource_loader.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/skeleton/skeleton_reader.h"
#include "bench/budget.h"
#include "bench/frame_meter.h"
#include "config/class_type.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "support/sample_package.h"

namespace vh {
namespace {

using namespace engine;

constexpr int kTroops = 84;
constexpr int kColumns = 14;
constexpr int kBatchQuads = 180;

/// A full field of troops of all classes, walking and striking, drawn through one batch.
class FullField : public Scene {
public:
    bool init() {
        auto* batch = create<SpineBatch>(kBatchQuads);
        addChild(batch, 1);

        std::vector<const ClassType*> classes = ClassType::getUnitClassTypeArray();
        std::erase_if(classes, [](const ClassType* type) { return !type->isCommonUnit(); });
        // Classes repeat in turn, so the filter has to leave at least one; with none, the modulo
        // would divide by zero.
        for (int i = 0; i < kTroops; ++i) addTroop(classes[i % classes.size()], i, batch);

        scheduleUpdate();
        return true;
    }

    void update(float dt) override {
        for (AnimationPlayer* player : players_) player->update(dt);
    }

private:
    void addTroop(const ClassType* type, int place, SpineBatch* batch) {
        // Places fill row by row, 14 to a row: place 20 is column 6 of row 1, at x 444 and y 180,
        // and passes true as one of the left seven columns; place 21, in column 7, passes false.
        const int column = place % kColumns;
        Skeleton* troop = SkeletonFactory::sharedManager()->createSkeletonByType(
            type, column < kColumns / 2, batch);
        troop->setPosition(Vec2(60 + 64 * column, 100 + 80 * (place / kColumns)));
        addChild(troop);

        const char* name = place % 2 ? SkeletonFactory::kWalkAni : SkeletonFactory::kAttack1Ani;
        players_.push_back(troop->createAnimationPlayer(name, true));
        players_.back()->restart(true);
    }

    std::vector<AnimationPlayer*> players_;
};

void skeletons_frame(benchmark::State& state) {
    test::useSamplePackage();
    ResourceLoader::sharedLoader()->loadGroup("common");
    ResourceLoader::sharedLoader()->loadGroup("war");

    // The scene is built as an argument, after the groups are loaded, so its cost falls before
    // measureFrames starts its clock.
    test::measureFrames(state, create<FullField>());
    test::requireAtMost(state, "draw_calls", 2);
    test::requireAtMost(state, "game_ms", 1);
}

/// What a login spends on the skeleton files.
void skeletons_read(benchmark::State& state) {
    test::useSamplePackage();
    const auto records = ResourceData::GetResourceDataByType(ResourceData::ResourceType::Spine);

    for (auto _ : state) {
        for (const ResourceData* record : records) {
            benchmark::DoNotOptimize(SkeletonReader::load(record->filePath()));
        }
    }
}

/// What a login spends on the sheets, without the decoding of their pictures.
void common_group_load(benchmark::State& state) {
    test::useSamplePackage();
    TextureCache::instance().setDecodingDeferred(true);

    for (auto _ : state) {
        // Without the unload, later passes would ask for a group that is already loaded. The
        // unload and the drain count in the time too.
        ResourceLoader::sharedLoader()->unloadGroup("common");
        ResourceLoader::sharedLoader()->loadGroup("common");
        ReleasePool::drain();
    }
}

BENCHMARK(skeletons_frame)->Unit(benchmark::kMillisecond);
BENCHMARK(skeletons_read)->Unit(benchmark::kMillisecond);
BENCHMARK(common_group_load)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh
