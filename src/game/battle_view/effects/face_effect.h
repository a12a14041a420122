#pragma once

#include <vector>

#include "game/battle_view/field_effects.h"

namespace vh {

class ClassType;
class UnitArmy;

/// The faces over the enemy while a troop is dragged: gloating on those that beat it, afraid on
/// those that it beats.
class FaceEffect : public RestraintFaces {
public:
    enum class Relation { Even = 0, Weaker = 1, Stronger = 2 };

    /// How my class fares against theirs. My hero counts with what it wears.
    static Relation ralation(const ClassType* mine, const ClassType* theirs);

    /// Makes hidden faces for this army, in place of the last one's.
    void initFaceImage(const UnitArmy& army);
    void showFaceEffect(const ClassType* dragged) override;
    void hideFaceEffect() override;
    void clearAndRelease();

private:
    struct Faces {
        const ClassType* classType;
        RefPtr<Node> restrain;
        RefPtr<Node> beRestrained;
    };

    std::vector<Faces> faces_;
};

}  // namespace vh
