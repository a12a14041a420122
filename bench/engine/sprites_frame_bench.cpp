#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite.h"

namespace engine {
namespace {

constexpr int kSprites = 2000;
constexpr int kFrameSide = 32;
constexpr int kFramesPerRow = 8;

/// A scene in which every sprite drifts and spins each frame.
class Swarm : public Scene {
public:
    bool init() {
        constexpr int kSheetSide = kFrameSide * kFramesPerRow;
        auto* sheet = create<Texture>(Image(kSheetSide, kSheetSide, Color4{}));

        for (int i = 0; i < kSprites; ++i) {
            const Vec2 cell(i % kFramesPerRow, i / kFramesPerRow % kFramesPerRow);
            const Rect region(cell * kFrameSide, {kFrameSide, kFrameSide});
            auto* sprite = create<Sprite>(create<SpriteFrame>(sheet, region));
            sprite->setPosition(i * 37 % 960, i * 53 % 640);
            addChild(sprite);
        }
        scheduleUpdate();
        return true;
    }

    void update(float dt) override {
        for (Node* sprite : getChildren()) {
            sprite->setPositionX(std::fmod(sprite->getPositionX() + 60 * dt, getWidth()));
            sprite->setRotation(std::fmod(sprite->getRotation() + 90 * dt, 360.f));
        }
    }
};

/// Whole frames without the rasteriser, whose time is not ours.
void sprites_frame(benchmark::State& state) {
    Director& director = Director::get();
    director.getRenderer().setRasterising(false);
    director.runWithScene(create<Swarm>());

    const std::clock_t start = std::clock();
    for (auto _ : state) director.step(director.getAnimationInterval());
    const double milliseconds = 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC;

    state.counters["draw_calls"] = director.getRenderer().getDrawCalls();
    state.counters["quads"] = director.getRenderer().getQuadCount();
    state.counters["game_ms"] = milliseconds / state.iterations();
    director.shutDown();
}

BENCHMARK(sprites_frame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
