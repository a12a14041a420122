#pragma once

#include <memory>
#include <vector>

#include "assets/skeleton/skeleton_factory.h"
#include "engine/scene/node.h"

namespace engine {
class Sprite;
}

namespace vh {

class DragShowAttackAreaEffect;
class DragShowAttackGridEffect;
class DragSpellEffectEX;
class FieldController;
class RestraintFaces;
class UnitArmy;

/// What the player sees while dragging: before the fight the grid, the fighter, its places and its
/// reach; during the fight the aim of a spell. The rules of a drop are the controller's.
class DragEffect : public engine::Node {
public:
    DragEffect();
    ~DragEffect() override;
    /// The controller's layer must exist.
    bool init(FieldController& controller);
    FieldController& getWarController() const { return *controller_; }

    void update(float dt) override;

    // Placing fighters. All of this is gone, and does nothing, once the fight starts.

    /// The free cells, and those that are barred to the class.
    void showBackGrids(bool show, const ClassType* type);
    /// The caller moves the skeleton.
    void showDragUnit(Skeleton* skeleton, AnimationPlayer* player, const ClassType* type);
    void showDragPet(Skeleton* skeleton, AnimationPlayer* player);
    void hideDragUnit();

    /// Marks the place where the fighter would land, and its reach from there.
    void showGridTip(engine::Vec2 point, int width, int height, const ClassType* type);
    /// The same for a whole column, with a ghost of the class, skinned by `UnitSource`, on each.
    void showGridTip(const std::vector<engine::Vec2>& points, int width, int height,
                     const ClassType* type, int unitSource);
    void hideGridTip(bool keepRange);

    void initFaceEffect(const UnitArmy& enemy);
    /// The tutorial shows no grid, and one column's tip only.
    void guideShow(bool on);

    // Aiming spells, from the start of the fight.

    void showDragSpell(engine::Vec2 point, float range, int spellId, bool isScroll);
    void fadeOutDragSpell(bool success, int spellId, bool isScroll);
    void hideDragSpell();
    DragSpellEffectEX* getSpellAim() const { return spellAim_.get(); }

private:
    /// The two looks of one cell of the player's half.
    struct Cell {
        engine::Sprite* free = nullptr;
        engine::Sprite* barred = nullptr;
    };

    void createCells();
    void createTips();
    void onWarStart();
    bool isPreparing() const { return spellAim_ == nullptr; }

    void coverCell(int column, int row, bool barred);
    void coverOccupiedCells();
    void coverForbiddenCells(const ClassType* type);
    void showColumnTips(bool show);
    void setDragged(Skeleton* skeleton, AnimationPlayer* player, const ClassType* type);
    void createPreviews(std::size_t count, const ClassType* type, int unitSource);
    void removePreviews();
    void showPreviews(bool show);
    void markPlaces(const std::vector<engine::Vec2>& points, int width, int height,
                    const ClassType* type);
    void bindActionToSprite(engine::Sprite& sprite, int width, int height, engine::Vec2 point);
    void updatePreparation(float dt);

    FieldController* controller_ = nullptr;
    bool guideMode_ = false;

    std::vector<Cell> cells_;
    /// Lies on the render layer, under the fighters.
    engine::Node* barredCells_ = nullptr;
    std::vector<engine::Sprite*> gridTips_;
    std::vector<AnimatedSkeleton> columnTips_;
    std::vector<AnimatedSkeleton> previews_;
    RestraintFaces* faces_ = nullptr;
    engine::Sprite* statue_ = nullptr;
    DragShowAttackGridEffect* attackGrid_ = nullptr;
    DragShowAttackAreaEffect* attackArea_ = nullptr;

    AnimatedSkeleton dragged_;
    const ClassType* draggedClass_ = nullptr;
    int draggedSpell_ = 0;
    std::unique_ptr<DragSpellEffectEX> spellAim_;
};

}  // namespace vh
