#pragma once

#include <array>
#include <string>

#include "ui/builder/auto_base_dialog.h"
#include "ui/builder/auto_ui_base_node.h"

namespace vh {

class GuidePumkinSpine;

class LeagueWarTabItem;
class LeagueWarTabSituation;
class MyToggleTab;

/// One of the four phases of the rules page.
class SelectedButton : public AutoUiBaseNode {
public:
    bool init(const std::string& text);
    void setSelect(bool selected);
    bool isSelected() const { return selected_; }
    void setString(const std::string& text);

private:
    bool selected_ = false;
};

/// The rules of a league war, phase by phase, under the player's league and the present phase.
class WgLeagueWarRule : public AutoUiBaseNode {
public:
    static constexpr int kPhases = 4;

    bool init();
    void select(int phase);
    int getSelected() const { return selected_; }
    SelectedButton* getButton(int phase) const { return buttons_[phase]; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void update(float dt) override;

private:
    std::array<SelectedButton*, kPhases> buttons_{};
    int selected_ = 0;
    WeakPtr<GuidePumkinSpine> mascot_;
};

/// The league war as it stands: the rules, both leagues' fighters and, once it has begun, the
/// fights so far.
class LeagueWarInfo : public AutoBaseDialog {
public:
    enum class Mode { Rules = 0, Preparation = 1, War = 2 };

    bool init(Mode mode);
    void toFadeIn() override;
    void toFadeOut() override;

    Mode getMode() const { return mode_; }
    MyToggleTab* getTabs() const { return tabs_; }

private:
    WidgetLayout* createRootWidget() override;

    void addPage(const char* caption, AutoUiBaseNode* page);
    void activate(AutoUiBaseNode* page);

    Mode mode_ = Mode::Rules;
    MyToggleTab* tabs_ = nullptr;
    std::vector<std::pair<AutoUiBaseNode*, InputLayer*>> pages_;
};

/// The rules alone, over the sign-up dialog, which stays as it is.
class LeagueWarInfoNoFadeInFadeOut : public LeagueWarInfo {
public:
    void toFadeIn() override { AutoBaseDialog::toFadeIn(); }
    void toFadeOut() override { AutoBaseDialog::toFadeOut(); }
};

}  // namespace vh
