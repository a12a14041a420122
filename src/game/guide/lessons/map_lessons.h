#pragma once

#include "engine/base/geometry.h"
#include "game/guide/model/guide_lesson.h"

namespace engine {
class Touch;
}

namespace vh {

class MapItemWithType;
class MapLayer;
class OutlineItem;

// The lessons of a beginner's first two maps.

/// Map 1, once its story is told: the view flies to the target, shows it through the fog, comes
/// back, and the hero explains the map before its missions show.
class FirstEnterMapLesson : public GuideLesson {
public:
    bool open(engine::Node* scene) override;
    void update(float dt) override { updateFirstEnterMap(dt); }
    void close() override { close_guide_4(); }
    void reset() override { firstEnterMapStep_ = 0; }
    void onMapDialogClosed() override;

private:
    void updateFirstEnterMap(float dt);
    void close_guide_4();
    void finish_guide4_step0();
    /// The mask takes every touch while the view flies.
    void finish_guide4_step1(const engine::Touch& /*touch*/) {}
    void finish_guide4_step2();
    void finish_guide4_step4();
    void finish_guide4_step5(const engine::Touch& touch);

    int firstEnterMapStep_ = 0;
    engine::Vec2 guideMapPan_;
};

/// Map 1 won: on the overview the finger points at map 2, and a tap there travels on.
class FirstFinishMapLesson : public GuideLesson {
public:
    bool open(engine::Node* scene) override;
    void update(float dt) override { updateFirstFinishMap(dt); }
    void close() override { close_guide_5(); }
    void reset() override { firstFinishMapStep_ = 1; }

private:
    void updateFirstFinishMap(float dt);
    void close_guide_5();
    void keepUpWithOverview() const;
    void finish_guide5_step1(const engine::Touch& touch);

    int firstFinishMapStep_ = 1;
    /// Map 2's entry on the overview.
    WeakPtr<OutlineItem> guideOutlineItem_;
};

/// Map 1's first enemy: what the hero faces, where it stands, and the flag that starts the walk.
class HitEnemyLesson : public GuideLesson {
public:
    static constexpr int kEnemyId = 508;

    bool open(engine::Node* scene) override;
    void update(float dt) override;
    void close() override { close_guide_17(); }
    void reset() override { hitEnemyStep_ = 1; }

private:
    void close_guide_17();
    void finish_guide17_step1(const engine::Touch& touch);
    void finish_guide17_step2(const engine::Touch& touch);
    void finish_guide17_step3(const engine::Touch& touch);

    int hitEnemyStep_ = 1;
};

/// Map 2: a board beside the first pick-up says what the footprints are for.
class FootprintsLesson : public GuideLesson {
public:
    bool open(engine::Node* scene) override;
    void update(float dt) override;
    void close() override { close_guide_18(); }
    void reset() override { footTipStep_ = 1; }

private:
    void close_guide_18();
    void finish_guide18_step1(const engine::Touch& touch);
    /// The pick-up that the board stands beside; none on a map without pick-ups.
    static const MapItemWithType* tipPickUp(const MapLayer& layer);

    int footTipStep_ = 1;
    WeakPtr<engine::Node> footTipBoard_;
};

}  // namespace vh
