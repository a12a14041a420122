#pragma once

#include <memory>

#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "game/battle_ui/cards/drag_ui_manager.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class ButtonWithSkeleton;
class DragStateController;
class RenderUnit;

/// One card of the bar: a troop class from one source, a pet, or without a class a blank.
class DragWarriorUI : public MyWidgetLayer {
public:
    DragWarriorUI();
    ~DragWarriorUI() override;
    bool init(CardKey key, DragUIManager& manager);

    const ClassType* getClassType() const { return key_.type; }
    /// The `UnitSource`, or the type of pet.
    int getType() const { return key_.kind; }
    bool isPet() const { return key_.type == ClassType::pet_none; }
    /// Whether this card's pet stands beside the army.
    bool isInBattle() const;
    /// Whether more of its troops can be had for coins.
    bool isForSale() const;

    int getCount() const { return count_; }
    void setWarriorCount(int count);

    /// Takes a fighter off the grid.
    void beginDrag(RenderUnit& view);
    void dragMove(engine::Vec2 point);
    /// Whether a fighter was placed or put back.
    bool dragEnd();

    bool isFading() const;
    void toNormal() override;
    void toFadeIn() override;
    void toFadeOut() override;
    void update(float dt) override;
    void updateUnitGem(float dt);

private:
    // Font sizes of the badges' numbers.
    static constexpr float kLevelDigits = 22;
    static constexpr float kCountDigits = 24;

    const ImageData* getPicture() const;
    int getLevel() const;
    void addBadges();
    MyNumber* addBadge(std::string_view where, const ImageData& board, int number,
                       float digits = kLevelDigits);
    void addGemCharm();
    void refreshLook();

    DragStateController& getDrag();
    void dragPet(engine::Vec2 point);
    void dropPet();
    WarController& controller() const { return manager_->getWarController(); }

    CardKey key_;
    DragUIManager* manager_ = nullptr;
    int count_ = 0;
    bool dragging_ = false;
    /// Made for the first drag.
    std::unique_ptr<DragStateController> drag_;
    AnimatedSkeleton pet_;

    ButtonWithSkeleton* button_ = nullptr;
    MyNumber* countLabel_ = nullptr;
    AnimatedSkeleton gemCharm_;
};

}  // namespace vh
