#pragma once

#include <vector>

#include "game/guide/model/achieve_type.h"
#include "game/guide/tasks/task_progress.h"
#include "ui/layout/my_widget_layer.h"

namespace engine {
class TtfLabel;
}

namespace vh {

class AchievementData;
class AchievementInfo;
class GuidePumkinSpine;
class ImageNumberPair;
class MyLabel;
class RectTextButton;
class RewardPumkin;
template <class View>
class ItemGrid;

/// The card of one achievement: its current level's name, description, rewards and progress, and
/// the button that collects a reached level and moves the card on to the next.
class AchieveItem : public MyWidgetLayer {
public:
    bool init();

    void setData(AchievementInfo* info, AchieveType type);
    void refresh();

    AchieveType getType() const { return type_; }
    RectTextButton* getRewardButton() const { return rewardButton_; }

private:
    /// Null for a type that the configuration has lost meanwhile.
    AchievementData* data() const;

    void rewardBtnCallback();
    void gainReward();
    void postQuest(int level, int zeus);
    void delayRefresh();
    void playPointFlyEffect();
    void playZeusFlyEffect();
    void showFlyEffectHelper(int amount, const ImageData& image, engine::Vec2 offset);

    WeakPtr<AchievementInfo> info_;
    AchieveType type_ = AchieveType::UnitsKilled;
    RefPtr<MyLabel> name_;
    RefPtr<engine::TtfLabel> description_;
    RefPtr<ImageNumberPair> zeus_;
    RefPtr<ImageNumberPair> points_;
    RefPtr<RectTextButton> rewardButton_;
    RefPtr<RewardPumkin> rewardBadge_;
    RefPtr<MyLabel> finishedLabel_;
    TaskProgress progress_;
    int zeusAmount_ = 0;
    int pointAmount_ = 0;
    bool busy_ = false;
};

/// The achievement tab of the tasks dialog: the points collected, a strip with a card for each
/// achievement, and the way to the platform's own achievement screen.
class AchievementInfo : public MyWidgetLayer {
public:
    static AchievementInfo* create() { return engine::create<AchievementInfo>(); }
    ~AchievementInfo() override;
    bool init();

    void update(float dt) override;

    /// A card has collected a level.
    void onGainAchievement(AchieveType type, int levelIndex);
    /// Whether a reached level waits to be collected, for the badges.
    static bool isHaveAchieveCollect();

    InputLayer* getInputLayer() const { return input_; }
    ItemGrid<AchieveItem>* getList() const { return list_; }

private:
    void fillCard(AchieveItem& card, int index);
    void openGameCenterBtnCallback();
    void googleShowAchievementResult(const std::string& key, const std::string& text);

    ItemGrid<AchieveItem>* list_ = nullptr;
    std::vector<AchieveType> types_;
    RefPtr<ImageNumberPair> points_;
    WeakPtr<GuidePumkinSpine> mascot_;
    RefPtr<InputLayer> input_;
};

}  // namespace vh
