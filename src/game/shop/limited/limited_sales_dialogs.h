#pragma once

#include <map>

#include "config/accum_item_data.h"
#include "game/hud/my_camp_dialog.h"
#include "ui/dialogs/box_result.h"

namespace vh {

class LimitedSuitSalesConfig;
class LimitedTroopSalesConfig;
class LegendHeroBg;

/// What a treasure box holds, on one line: "contain", then each item with its count.
class TreasureBoxContentItem : public MyWidgetLayer {
public:
    static constexpr float kRowHeight = 45;

    static TreasureBoxContentItem* create(int boxId) {
        return engine::create<TreasureBoxContentItem>(boxId);
    }
    bool init(int boxId);

private:
    int boxId_ = 0;
    std::map<int, int> contents_;
};

/// What the two limited sales share: the sale's product, its extra goods, and the report of the
/// offer when it closes, bought or not.
class LimitedSaleDialog : public MyCampDialog {
public:
    ~LimitedSaleDialog() override;

    void purchaseCallback();
    void closeCallback() override;
    void toFadeOut() override;

    bool isPurchased() const { return purchased_; }

protected:
    bool init(const std::string& key, const std::string& closeQuestion, const std::string& salesKey,
              int productId, const std::string& packId, int activityType);
    /// The rows "item1" and on: a reward's picture, name and count.
    void addRewards(const std::vector<AccumItemData>& rewards, int rows, bool withBoxContents);

private:
    void onPurchaseSuccess();
    void onCloseAnswered(BoxResult result);
    void addPurchaseButton();

    std::string closeQuestion_;
    std::string packId_;
    int productId_ = 0;
    int activityType_ = 0;
    bool purchased_ = false;
    bool reported_ = false;
};

/// A legend suit on sale for a while: the hero in it, what it saves, and its extras.
class LimitedSuitSalesDialog : public LimitedSaleDialog {
public:
    /// The open one.
    static inline WeakPtr<LimitedSuitSalesDialog> s_limitedDlg;

    static LimitedSuitSalesDialog* create(const std::string& key) {
        return engine::create<LimitedSuitSalesDialog>(key);
    }
    ~LimitedSuitSalesDialog() override;
    bool init(const std::string& key);

    bool onTouchBegan(const engine::Touch& touch) override;
    void toFadeOut() override;

protected:
    std::string getTitleText() const override;

private:
    WidgetLayout* createRootWidget() override;

    const LimitedSuitSalesConfig* config_ = nullptr;
    RefPtr<LegendHeroBg> legend_;
};

/// Two troops on sale for a while, chosen by the player's level.
class LimitedTroopSalesDialog : public LimitedSaleDialog {
public:
    static LimitedTroopSalesDialog* create(const std::string& key) {
        return engine::create<LimitedTroopSalesDialog>(key);
    }
    bool init(const std::string& key);

protected:
    std::string getTitleText() const override;

private:
    WidgetLayout* createRootWidget() override;

    const LimitedTroopSalesConfig* config_ = nullptr;
};

}  // namespace vh
