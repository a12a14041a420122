/*
 * Shows a score as up to three pumpkins by switching the visibility of nodes that are made once.
 * The arcs stack a hole and a pumpkin at each place in `init`, and `setScore` leaves one of the
 * two showing. The straight row has no holes and finds its pumpkins by name in its builder
 * document.
 */
#include "ui/badges/pumpkin_score.h"

#include "assets/catalogue/catalogue.h"

namespace vh {

namespace {

struct Hole {
    const char* name;
    float rotation;
    engine::Vec2 tighteningShift;
};

constexpr Hole kHoles[kMaxPumpkins] = {
    {"hole1", -30, {8, 0}},
    {"hole2", 0, {0, 5}},
    {"hole3", 30, {-8, 0}},
};

}  // namespace

bool PumkinScore::init(int score) {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("pumpkinScore");
    setCascadeOpacityEnabled(true);

    for (int i = 0; i < kMaxPumpkins; ++i) {
        holes_[i] = addImage(kHoles[i].name, image_ui_smallpumpkinhole);
        holes_[i]->setRotation(kHoles[i].rotation);
        pumpkins_[i] = addImage(kHoles[i].name, image_ui_twopink);
        pumpkins_[i]->setRotation(kHoles[i].rotation);
    }
    setScore(score);
    return true;
}

void PumkinScore::setScore(int score) {
    for (int i = 0; i < kMaxPumpkins; ++i) {
        // The score is only compared, so a negative one acts as 0 and one above three as 3. A
        // score of 2 fills places 0 and 1 and leaves the hole at place 2.
        pumpkins_[i]->setVisible(i < score);
        holes_[i]->setVisible(i >= score);
    }
}

bool NewPumkinScore::init(int score) {
    if (!PumkinScore::init(score)) return false;

    // Must follow the base `init`, which sets the layout that these widgets belong to.
    for (const Hole& hole : kHoles) UIHelper::moveNode(widget(hole.name), hole.tighteningShift);
    return true;
}

bool PumpikScore::init() {
    if (!initWithDocument("wg_pumpkin_score")) return false;

    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Anchor::kCenter);
    setScore(0);
    return true;
}

void PumpikScore::setScore(int score) {
    for (int i = 0; i < kMaxPumpkins; ++i) setShown("score" + std::to_string(i), i < score);
}

}  // namespace vh
