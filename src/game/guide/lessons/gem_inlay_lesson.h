#pragma once

#include "engine/base/geometry.h"
#include "game/guide/widgets/guid_layer.h"
#include "util/weak_ptr.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace vh {

class AnimationPlayer;
class GuidePumkinSpine;
class ItemBase;
class MapLayer;
class Skeleton;

/// Map 6 is won with a gem for a troop: its victory hands the gem over and walks the player through
/// setting it, from the top bar to the hero's troops, the gem chooser and the finished work.
class GemInlayLesson : public Trackable {
public:
    static GemInlayLesson* SharedManager();

    /// Whether an item that waits for room is the gem that map 6's victory hands over.
    static bool isLessonGem(const ItemBase& item);

    /// At the map's victory: whether it hands the gem over, and so takes the victory on.
    bool openGuideInMap6GetGem();
    /// Whether the lesson holds the touches and the back key: not while it waits off the map.
    bool isGuiding() const;
    /// The step that waits, or `kIdle`.
    int getStep() const { return stage_; }
    void releasHitGuide();
    /// At a logout.
    void reset() {
        releasHitGuide();
        victory_.reset();
    }

    static constexpr int kIdle = -1;

private:
    GemInlayLesson() = default;
    ~GemInlayLesson() override = default;

    void closeGetGem();
    void open_guide_gem1();
    void update(float dt);
    /// The lesson's widgets went with the map that was left, and it waits for a calm map.
    bool isAwaitingTheMap() const;
    /// Whether the map entered since has shown what it shows on entering.
    bool isCalm();
    /// The lesson's widgets went with the map that was left: this one shows the steps from the top.
    void resumeOnThisMap();

    void showResourceBar();
    void showFirstTroop();
    void showDecorateButton();
    void showGemChooser();
    void showFinishedWork();
    void endLesson();

    void finish_step1(const engine::Touch& touch);
    void finish_step2(const engine::Touch& touch);
    void finish_step3(const engine::Touch& touch);
    void finish_step4(const engine::Touch& touch);
    void finish_step5(const engine::Touch& touch);
    /// While a step waits for what the touch has opened.
    void mask_hit(const engine::Touch&) {}

    /// The next step waits for what the touch opens, and ends the lesson if it takes too long.
    void waitFor(int next, int patience);
    bool isThere(bool shown);
    /// The step waits for that touch; the mascot says the line, and the finger follows the control.
    void begin(int stage, GuidLayer::TouchCallback onTouch, const char* key, engine::Node* control,
               engine::Vec2 offset = {});

    int step_ = kIdle;
    int stage_ = kIdle;
    int waitedFrames_ = 0;
    int patience_ = 0;
    int calmFrames_ = 0;
    bool guiding_ = false;
    /// The map whose victory the lesson holds back.
    WeakPtr<MapLayer> victory_;
    WeakPtr<GuidLayer> mask_;
    WeakPtr<GuidePumkinSpine> mascot_;
    WeakPtr<Skeleton> finger_;
    WeakPtr<AnimationPlayer> fingerPlayer_;
    WeakPtr<engine::Node> pointed_;
    engine::Vec2 pointOffset_;
};

}  // namespace vh
