#pragma once

#include <array>

#include "game/fight/controllers/fight_controller.h"

namespace vh {

class BossTip;
class FightRoundBossSPSwitcher;

/// The guided fight that shows what strong troops can do: a staged boss fight with a fixed army.
/// An opening lets the heroes talk the player through it, the rounds follow without preparation,
/// and the world map follows them. Nothing is sent.
class PurchaseFightController : public FightController {
public:
    PurchaseFightController();
    ~PurchaseFightController() override;

    void initWarData(std::shared_ptr<WarInfoData> info) override;
    void setUILayout(WarScene* scene) override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void moveCamer() override;
    SceneType getReturnScene() const override { return SceneType::Map; }

    bool isOpening() const { return isOpening_; }

private:
    enum class Talk { None = -1, First = 1, Second = 2, Own = 3 };

    void taskCreateLayout() override;
    void addBubbles();
    BossTip* talkingBubble() const;
    /// Whether the last line has been said.
    bool updateTip(float dt);

    void onMsg_WarStart() override;
    void onMsg_WarEnd() override {}
    void onQuitDialogCallback(BoxResult result) override;
    void moveToNextBattle() override;
    std::unique_ptr<WarResultData> createResultData() override;
    void showWarResultDialog() override;
    void quitToMapScene();

    bool isOpening_ = false;
    bool isTalking_ = false;
    FightRoundBossSPSwitcher* opening_ = nullptr;
    /// The first and the second enemy hero, and the own.
    std::array<BossTip*, 3> bubbles_{};
    int formationId_ = 1;
    int guideIndex_ = 1;
    Talk talk_ = Talk::None;
    float talkTime_ = 0;
};

}  // namespace vh
