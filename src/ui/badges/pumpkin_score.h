#pragma once

#include <array>

#include "ui/builder/auto_ui_base_node.h"

namespace vh {

inline constexpr int kMaxPumpkins = 3;

/// An arc of three holes, with a pumpkin in one for each point of the score.
class PumkinScore : public MyWidgetLayer {
public:
    bool init(int score);
    void setScore(int score);

private:
    std::array<RefPtr<engine::Sprite>, kMaxPumpkins> holes_;
    std::array<RefPtr<engine::Sprite>, kMaxPumpkins> pumpkins_;
};

/// The same in a tighter arc.
class NewPumkinScore : public PumkinScore {
public:
    static NewPumkinScore* create(int score) { return engine::create<NewPumkinScore>(score); }
    bool init(int score);
};

/// The straight row of pumpkins of the league war, anchored at its centre.
class PumpikScore : public AutoUiBaseNode {
public:
    static PumpikScore* create() { return engine::create<PumpikScore>(); }
    bool init();

    void setScore(int score);
};

}  // namespace vh
