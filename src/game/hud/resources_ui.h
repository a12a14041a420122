#pragma once

#include "ui/badges/avatars.h"
#include "ui/bars/progress_bar.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class BuffList;
class ImageNumberPair;
class PlayerName;
class XpLevel;

/// The experience bar, which reads "max" when it is full.
class MyProcess : public BarOf<MyProcess, MultiProgress> {
protected:
    void setLabelInt(MyNumber* label, int value) override;
};

/// The top bar of the camp and the world map: the hero's head, name, level, holdings and buffs.
/// Rewards fly to it. It only reads the player; its owner calls `syncData` after a change.
class ResourcesUI : public MyWidgetLayer {
public:
    /// The bar that was made last; null once it has gone.
    static ResourcesUI* instance() { return _reourceUi.get(); }

    /// `openStore` answers the "+" button.
    static ResourcesUI* create(Callback<void()> openStore);
    bool init(Callback<void()> openStore);

    /// A bar that is scaled down, as while it pops in, does not animate.
    void syncData(bool animated);
    void updateBuffStatus();
    void update(float dt) override;

    // Where flying rewards land. Calculate them again after moving the bar.
    engine::Vec2 getCoinIconWorldPos() const { return coinIconWorldPos_; }
    engine::Vec2 getZeusIconWorldPos() const { return zeusIconWorldPos_; }
    engine::Vec2 getXpIconWorldPos() const { return xpIconWorldPos_; }
    engine::Vec2 getBuffRowEndWorldPos() const;
    /// The band under the board that the buffs stand in; an owner that needs the room takes it
    /// and stands the buffs elsewhere, with their near end at `nearEnd` of its own space.
    float getBuffBandHeight() const;
    void moveBuffRow(const engine::Node& space, engine::Vec2 nearEnd);
    /// The board above that band, in the bar's own space.
    engine::Rect getBoardRect() const;
    /// Where the buffs stand, in world space; empty without any.
    engine::Rect getBuffRowWorldBox() const;
    void calcZeusCoinIconWorldPos();
    /// Rolls the numbers, as the first reward lands.
    void startStuffFlyAnima();

    /// For the owner's input group.
    InputLayer* getInputLayer() const { return inputLayer_; }
    /// Only the hero's head counts.
    bool hitTest(engine::Vec2 point) override { return avatar_.hitTest(point); }
    bool onTouchBegan(const engine::Touch& touch) override;

    void btnPlusCallBack() { openStore_(); }
    void showCoinDescrCallBack(engine::Node* sender);
    void showMedalDescrCallBack(engine::Node* sender);
    void showExpDescrCallBack(engine::Node* sender);

private:
    void addHero();
    void addHoldings();
    void addBars();
    void addPlusButton();
    void initNameAndSetName();
    void explainOnTap(std::string_view where, void (ResourcesUI::*explain)(engine::Node*));
    void showExpBoost();

    static inline WeakPtr<ResourcesUI> _reourceUi;

    Callback<void()> openStore_;
    RefPtr<InputLayer> inputLayer_;

    HeroAvatarUI avatar_;
    RefPtr<engine::Sprite> notify_;
    RefPtr<PlayerName> name_;
    RefPtr<XpLevel> level_;
    RefPtr<MyProcess> expBar_;
    RefPtr<engine::Sprite> coinIcon_;
    RefPtr<MultiProgress> coinBar_;
    RefPtr<ImageNumberPair> medals_;
    RefPtr<ImageNumberPair> zeus_;
    RefPtr<BuffList> buffs_;
    bool isExpDoubled_ = false;

    engine::Vec2 coinIconWorldPos_;
    engine::Vec2 zeusIconWorldPos_;
    engine::Vec2 xpIconWorldPos_;
};

}  // namespace vh
