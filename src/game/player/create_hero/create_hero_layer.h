#pragma once

#include <array>

#include "assets/skeleton/skeleton_clip.h"
#include "core/net/reply.h"
#include "core/scene/my_scene.h"
#include "game/player/create_hero/race.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class CreateNameBoard;
class HeroDescLayer;
class RaceHero;

/// Where a new player comes after the tutorial fight.
class LoginCreateScene : public MyScene {
public:
    LoginCreateScene() : MyScene(SceneType::CreateHero) {}

    void onEnter() override;
};

/// Three heroes around a camp fire. The player picks one and names it, and goes on to the world
/// map.
class CreateHeroLayer : public MyWidgetLayer {
public:
    bool init();

    Race getSelectedRace() const { return selectedRace_; }
    RaceHero* getHero(Race race) const { return heroes_[static_cast<int>(race)]; }

    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void addSelectButton();
    void addCampFire();
    void addHeroes();
    void selectRace(Race race);
    void showGuide();

    void lookCallback();
    void selectBtnCallback();
    void fadeControls(bool in);

    void createHero(const std::string& name);
    void c2s_createHero(const std::string& name);
    void s2c_createHero(const Reply& reply);
    void closeMessageDialog();

    std::array<RefPtr<RaceHero>, std::size(kRaces)> heroes_;
    SkeletonClip campFire_;
    SkeletonClip halo_;
    SkeletonClip selection_;
    RefPtr<HeroDescLayer> description_;
    RefPtr<engine::Node> selectButton_;
    WeakPtr<CreateNameBoard> nameBoard_;

    Race selectedRace_ = Race::Undead;
    bool guideOpened_ = false;
    /// From the request until the name is refused.
    bool creating_ = false;
    bool heroCreated_ = false;
};

}  // namespace vh
