#pragma once

#include <optional>

#include "assets/skeleton/skeleton_factory.h"
#include "game/shop/activities/activity_base_item.h"
#include "game/shop/model/operations/operate_accum.h"
#include "game/shop/widgets/sideways_swipe.h"
#include "ui/lists/item_grid.h"

namespace vh {

class ImageNumberPair;
class LegendHeroBg;

/// One reward of a level: its picture on a board, with a count or a level badge. A touch explains
/// it.
class PurchAccumRewardItem : public AutoUiBaseNode {
public:
    bool init();
    void setData(const AccumItemData* reward);
    std::string describe() const;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    /// A copy: the level that the row was filled from may be gone by the time of a touch.
    std::optional<AccumItemData> reward_;
    RefPtr<engine::Sprite> picture_;
};

/// One level of an accumulation: what it asks, how far the player is, its rewards and the gain
/// button.
class PurchAccumItem : public AutoUiBaseNode {
public:
    bool init();
    /// Shows the level, whose gain button claims `claimKey`.
    void setData(OperateType type, const AccumLevel& level, const std::string& text, int claimKey);
    void onGain(Callback<void(int key)> handler) { onGain_ = std::move(handler); }

private:
    void comfirmCallBack();

    std::vector<RefPtr<PurchAccumRewardItem>> rewards_;
    int key_ = -1;
    Callback<void(int)> onGain_;
};

/// The page of an accumulation activity: zeus bought, spent or bought today, levels reached and
/// maps cleared. Each level's reward is claimed once.
class PurchaseAccumWidget : public SidewaysSwipeFilter<ActivityBaseItem> {
public:
    static PurchaseAccumWidget* create(ActivityBase* activity);
    bool init(ActivityBase* activity);

    OperateType getTypeId() const { return type_; }
    const std::vector<AccumLevel>& getLevels() const { return levels_; }
    /// True when the claim was made. A daily level may be claimed one above its key.
    bool postAccumReward(int claimKey);

    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    ItemGrid<PurchAccumItem>* getList() const { return list_; }
    /// The map page's hero, dressed in the suit that its levels lead to; null on the others.
    LegendHeroBg* getHeroPanel() const { return hero_; }

private:
    void addPicture();
    void setYourselfData();
    /// The daily page at the end of the server's day: the day's sum and claims start again.
    void startNewDay();
    void fillRow(PurchAccumItem& row, int index);
    /// The level as its row shows it, and the key that claims it.
    std::pair<AccumLevel, int> offerOf(const AccumLevel& level) const;

    OperateType type_ = OperateType::None;
    std::vector<AccumLevel> levels_;
    const OperatePurchesAccum* datas_ = nullptr;
    const AccumItemArray* today_ = nullptr;
    RefPtr<ItemGrid<PurchAccumItem>> list_;
    RefPtr<ImageNumberPair> time_;
    AnimatedSkeleton picture_;
    RefPtr<LegendHeroBg> hero_;
    float remaining_ = 0;
};

/// A page without data: what the new version brings.
class UpdatePublicNotice : public ActivityBaseItem {
public:
    static UpdatePublicNotice* create(ActivityBase* activity);
    bool init(ActivityBase* activity) {
        return ActivityBaseItem::init(activity, "wg_update_public_notice");
    }
};

}  // namespace vh
