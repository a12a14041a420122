#pragma once

#include "game/league/model/league_spell_type.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class AnimItem;
class ImageNumberPair;
class LeagueSpellDialog;
class MyLabel;
class MyProgress;
class RectTextButton;
struct LeagueSpellData;

/// A league skill as a card: its level and effect, what the next level costs, and the upgrade
/// button, or the countdown of the upgrade under way.
class LeagueSpellItem : public MyWidgetLayer {
public:
    /// What the card offers.
    enum class Display {
        Unknown = -1,
        TooPoor = 0,
        Upgrading,
        Upgradable,
        Topmost,
        OtherUpgrading
    };

    bool init();
    ~LeagueSpellItem() override;

    void setData(LeagueSpellDialog* dialog, LeagueSpellType type);
    void refresh();
    void update(float dt) override;

    Display getDisplay() const { return display_; }
    RectTextButton* getUpgradeButton() const { return upgrade_; }
    RectTextButton* getSpeedupButton() const { return speedup_; }

private:
    const LeagueSpellData* skill() const;
    void contralShow(Display display);
    void showCountdown();

    WeakPtr<LeagueSpellDialog> dialog_;
    LeagueSpellType type_ = LeagueSpellType::MemberCount;
    Display display_ = Display::Unknown;

    engine::Sprite* icon_ = nullptr;
    MyLabel* name_ = nullptr;
    engine::TtfLabel* description_ = nullptr;
    MyLabel* level_ = nullptr;
    MyLabel* status_ = nullptr;
    ImageNumberPair* cost_ = nullptr;
    MyProgress* progress_ = nullptr;
    MyLabel* time_ = nullptr;
    RectTextButton* upgrade_ = nullptr;
    RectTextButton* speedup_ = nullptr;
    RefPtr<AnimItem> arrow_;
};

}  // namespace vh
