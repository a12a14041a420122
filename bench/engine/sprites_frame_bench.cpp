/*
 * Measures 2000 moving sprites that all take their regions from one texture, which is what lets
 * the budget ask for a single draw call.
 */
#include <benchmark/benchmark.h>

#include "bench/budget.h"
#include "bench/frame_meter.h"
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
            // The 64 cells of the 8 by 8 sheet are dealt out in turn: sprite 70 gets column 6 of
            // row 0, the region at (192, 0).
            const Vec2 cell(i % kFramesPerRow, i / kFramesPerRow % kFramesPerRow);
            const Rect region(cell * kFrameSide, {kFrameSide, kFrameSide});
            auto* sprite = create<Sprite>(create<SpriteFrame>(sheet, region));
            // Scatters the sprites the same way on every run: sprite 100 starts at (820, 180).
            // Positions repeat only after 1920 sprites.
            sprite->setPosition(i * 37 % 960, i * 53 % 640);
            addChild(sprite);
        }
        scheduleUpdate();
        return true;
    }

    void update(float dt) override {
        for (Node* sprite : getChildren()) {
            // The remainder brings a sprite that passes the right edge back in at the left.
            sprite->setPositionX(std::fmod(sprite->getPositionX() + 60 * dt, getWidth()));
            sprite->setRotation(std::fmod(sprite->getRotation() + 90 * dt, 360.f));
        }
    }
};

void sprites_frame(benchmark::State& state) {
    vh::test::measureFrames(state, create<Swarm>());
    vh::test::requireAtMost(state, "draw_calls", 1);
    vh::test::requireAtMost(state, "game_ms", 1);
}

BENCHMARK(sprites_frame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
