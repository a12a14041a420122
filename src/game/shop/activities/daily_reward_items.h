#pragma once

#include "assets/skeleton/skeleton_factory.h"
#include "game/shop/activities/activity_base_item.h"

namespace vh {

class DailyRewardData;

/// The login reward of the first week: a calendar of seven days, of which today's gift is taken
/// with one tap, and flies to the bag.
class FirstWeekDailyRewardItem : public ActivityBaseItem {
public:
    static FirstWeekDailyRewardItem* create(ActivityBase* activity);
    bool init(ActivityBase* activity);

    void fetchReward();
    void disable() override;
    void update(float dt) override;

private:
    void fillDay(int day);
    void pointAtToday();
    void startGainSequence();
    void fetchComplete();

    DailyRewardData* record_ = nullptr;
    int today_ = 0;
    AnimatedSkeleton pumpkin_;
    AnimatedSkeleton arrow_;
};

/// The login reward of the later weeks: three candidates, of which the player takes one.
class WeekLaterDailyRewardItem : public ActivityBaseItem {
public:
    static WeekLaterDailyRewardItem* create(ActivityBase* activity);
    bool init(ActivityBase* activity);

    void select(int index);
    void fetchReward();
    void disable() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void fetchComplete();

    DailyRewardData* record_ = nullptr;
    int selected_ = -1;
};

/// What the town crier has to say where the player lives: a page without data, and a knight.
class DorvamoActivityWidget : public ActivityBaseItem {
public:
    static DorvamoActivityWidget* create(ActivityBase* activity);
    bool init(ActivityBase* activity);
};

}  // namespace vh
