#pragma once

#include "game/map_ui/boards/enemy_list.h"

// The signs that stand on the roof of a boss's camp.

namespace engine {
class ProgressTimer;
}

namespace vh {

class ImageNumberPair;

/// The boss, and the health that he has regained since the last fight. Its camp updates it.
class BossBoard : public PortraitCell {
public:
    bool init();
    void setData(const EnemyItemData& boss);
    void update(float dt) override;

    float getPercentage() const;

protected:
    void showHp(int current, int maximum);

private:
    engine::ProgressTimer* bar_ = nullptr;
    const ClassType* boss_ = nullptr;
};

/// The same for the group boss, whose health the server knows.
class BossBoardGvE : public BossBoard {
public:
    static constexpr int kUnhurt = -1;

    void setData(const EnemyItemData& boss, int hp);
};

/// A boss of the boss rush with his level, or a lock.
class BossTrialBoard : public PortraitCell {
public:
    bool init();
    void setData(int formationLevel);

    bool isUnlocked() const { return isUnlocked_; }

private:
    engine::Sprite* lock_ = nullptr;
    ImageNumberPair* level_ = nullptr;
    Node* levelBoard_ = nullptr;
    bool isUnlocked_ = true;
};

}  // namespace vh
