#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "bench/budget.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/sprites/color_layer.h"
#include "engine/sprites/sprite.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/guid_tip.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "ui/layout/ui_helper.h"

namespace vh::test {
namespace {

using engine::Node;

/// The barracks' button of unlocks and upgrades, the fourth of the row.
constexpr int kUnlockButton = 3;

/// What the lesson of the first unlock shows on its first step: the camp's barracks under a mask,
/// the button lifted out of the dark with its glow and the finger, and the mascot talking.
void spotlightTheUnlockButton(GameDriver& game) {
    logIn(game, {.patch = R"({"save": {"PumpkinState": 7, "SmithState": 5}})"});
    enterCamp(game);
    campGround().scrollToPage(CampPage::kBarracks);
    waitForGround(game);
    game.wait(2);

    Node* scene = engine::Director::get().getRunningScene();
    GuideProps& props = NewbieGuideMgr::SharedManager()->props();
    auto* mask = GuidLayer::create();
    mask->setCallback({});
    scene->addChild(mask, 10000);
    props.guideLayer = mask;

    Node* button = CampUI::current()->getToggleButtons()->getButton(kUnlockButton);
    Node* holder = button->getParent();
    holder->setZOrder(200);
    if (holder->getParent()) holder->getParent()->setZOrder(200);
    button->setZOrder(20);

    Skeleton* finger = props.createFingerSpine();
    finger->setPosition(button->getPosition());
    holder->addChild(finger, 21);

    engine::Sprite* glow = ResourceDataHelper::createSpirte(image_ui_button__backlight);
    glow->setScale(0.9f);
    glow->setPosition(button->getPosition());
    holder->addChild(glow, 19);
    UIHelper::startAnimation(glow, 0.95f);
    props.backlightSprite = glow;

    const engine::Size window = engine::Director::get().getVisibleSize();
    auto* veil = engine::create<engine::ColorLayer>(
        engine::Color4{15, 15, 15, 128}, engine::Size(window.width * 2, window.height * 2));
    veil->setPosition(-window.width, -window.height);
    holder->addChild(veil, 18);
    props.dimLayer = veil;

    auto* mascot = GuidePumkinSpine::create(GuidePumkinSpine::Place::TopLeft);
    mascot->changeTalk(tr("guide_42_1"));
    scene->addChild(mascot, 10001);
    props.guideMascot = mascot;
    game.wait(1);
}

/// The frames of a lesson that waits for its touch. The draw calls are those of the worst frame.
void guide_frame(benchmark::State& state) {
    GameDriver& game = GameDriver::forBenchmarks();
    if (!CampScene::current()) spotlightTheUnlockButton(game);

    int drawCalls = 0;
    std::clock_t worst = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        const std::clock_t frameStart = std::clock();
        game.runFrames();
        drawCalls = std::max<int>(drawCalls, engine::Director::get().getRenderer().getDrawCalls());
        worst = std::max(worst, std::clock() - frameStart);
    }

    state.counters["game_ms"] =
        1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / state.iterations();
    state.counters["draw_calls"] = drawCalls;
    state.counters["worst_ms"] = 1000.0 * worst / CLOCKS_PER_SEC;
    requireAtMost(state, "game_ms", 2);
    requireAtMost(state, "draw_calls", 60);
}

BENCHMARK(guide_frame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace vh::test
