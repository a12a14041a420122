/*
 * Builds the league war dialog from tabbed pages and the page of rules that it shares between its
 * modes. init adds the pages that suit the mode, and opening a tab runs activate, which gives
 * touches to that page alone and lets rosters and the situation ask for fresh data. The rules page
 * moves between its phases by touch and drives its mascot's animation itself.
 */
#include "game/league/war/league_war_info.h"

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/league/banner/league_banner.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/league/war/league_war_situation.h"
#include "game/league/war/league_war_tab_item.h"
#include "ui/widgets/my_toggle_tab.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// Both arrays are indexed by phase, so they must keep the same order and have kPhases entries
// each.
constexpr const char* kTitles[] = {"_outline", "_prepare", "_war", "_result"};
constexpr const char* kDescriptions[] = {"outline_descr", "prepare_descr", "war_descr",
                                         "result_descr"};

}  // namespace

// A phase's button

bool SelectedButton::init(const std::string& text) {
    if (!initWithDocument("wg_alliance_bt")) return false;
    setString(text);
    setSelect(false);
    return true;
}

void SelectedButton::setSelect(bool selected) {
    selected_ = selected;
    setShown("selected", selected);
}

// Applies the present selection again, so a new text never changes whether the button is selected.
void SelectedButton::setString(const std::string& text) {
    setText("text", text);
    setSelect(selected_);
}

// The rules

namespace {

constexpr float kMascotScale = 0.6f;
/// From the last phase's top right corner, into the empty end of the league's row.
constexpr engine::Vec2 kMascotOffset{-110, 10};

}  // namespace

bool WgLeagueWarRule::init() {
    if (!initWithDocument("wg_alliance_war_rule")) return false;

    const LeagueData& league = leagues().getMyLeague();
    place("alliance_banner", LeagueBanner::create(league.banner));
    setText("alliance_name", league.name);
    setText("war_time", LeagueWarDataManage::getStateNameByState(
                            LeagueWarDataManage::sharedManager()->getState()));

    // Phases count from 0 but the layout's places from 1: phase 0 goes to "wiget1" and phase 3 to
    // "wiget4".
    for (int phase = 0; phase < kPhases; ++phase) {
        buttons_[phase] = place(HString::format("wiget%d", phase + 1),
                                engine::create<SelectedButton>(tr(kTitles[phase])));
    }
    // The mascot keeps the league's name company, clear of the rules' text, without a word.
    GuidePumkinSpine* mascot = GuidePumkinSpine::createSilent(GuidePumkinSpine::Place::PeekCorner);
    mascot->setAnchorPoint({0, 0});
    mascot->setScale(kMascotScale);
    // The corner is taken through world space, because the place and this page may have different
    // parents. A corner at (600, 300) on the page puts the mascot at (490, 310).
    const Node* last = widget(HString::format("wiget%d", kPhases));
    mascot->setPosition(
        convertToNodeSpace(last->convertToWorldSpace({last->getWidth(), last->getHeight()})) +
        kMascotOffset);
    addChild(mascot);
    mascot_ = mascot;
    // Without this, update is not called each frame and the mascot stands still.
    scheduleUpdate();
    // Must come after the loop, as select touches the button of each phase.
    select(0);
    return true;
}

void WgLeagueWarRule::update(float dt) {
    AutoUiBaseNode::update(dt);
    if (GuidePumkinSpine* mascot = mascot_.get()) mascot->updateAni(dt);
}

// The phase must lie between 0 and kPhases - 1, as it indexes the buttons and texts unchecked.
void WgLeagueWarRule::select(int phase) {
    selected_ = phase;
    for (int each = 0; each < kPhases; ++each) buttons_[each]->setSelect(each == phase);

    Node* slot = widget(HString::format("wiget%d", phase + 1));
    Node* arrow = member("arrow");
    // Position minus anchor offset is the place's left edge, and half the width leads to its
    // middle. With position 200, anchor offset 30 and width 120, the arrow goes to 170 + 60 = 230.
    arrow->setPositionX(slot->getPositionX() - slot->getAnchorPointInPoints().x +
                        slot->getWidth() / 2);
    setText("alliance_title", tr(kTitles[phase]));
    setText("alliance_descr", tr(kDescriptions[phase]));
}

// Takes the touch even when it hits no button; the selection then stays as it was.
bool WgLeagueWarRule::onTouchBegan(const Touch& touch) {
    for (int phase = 0; phase < kPhases; ++phase) {
        if (buttons_[phase]->hitTest(touch.getLocation())) {
            select(phase);
            break;
        }
    }
    return true;
}

// The dialog

WidgetLayout* LeagueWarInfo::createRootWidget() {
    return loadDocument("dg_alliance_info");
}

bool LeagueWarInfo::init(Mode mode) {
    if (!AutoBaseDialog::init()) return false;
    mode_ = mode;

    tabs_ = place("tab_node", MyToggleTab::create(widget("tab_node")->getContentSize()));
    addInput(tabs_);

    const auto roster = [this](bool opponent) { return LeagueWarTabItem::create(this, opponent); };
    // The order of the calls is the order of the tabs, and the first becomes the opening page: the
    // player's roster in preparation, the situation in war.
    switch (mode) {
        case Mode::Preparation:
            addPage("my_league", roster(false));
            addPage("opp_league", roster(true));
            addPage("_outline", engine::create<WgLeagueWarRule>());
            break;
        case Mode::War:
            addPage("war_situation", engine::create<LeagueWarTabSituation>(this));
            addPage("my_league", roster(false));
            addPage("opp_league", roster(true));
            addPage("_outline", engine::create<WgLeagueWarRule>());
            break;
        case Mode::Rules: addPage("_rule", engine::create<WgLeagueWarRule>()); break;
        default: break;
    }
    if (!pages_.empty()) tabs_->setActivatedIndex(0);
    return true;
}

// Each page starts deaf to touches, so that pages behind the open one don't react; activate
// switches on the one that is shown. A page that failed to be created gets no tab.
void LeagueWarInfo::addPage(const char* caption, AutoUiBaseNode* page) {
    if (!page) return;
    InputLayer* input = addInput(page);
    input->settouchEnable(false);
    pages_.emplace_back(page, input);
    tabs_->addTab(tr(caption), {this, [this, page] { activate(page); }}, page);
}

void LeagueWarInfo::activate(AutoUiBaseNode* page) {
    for (auto& [each, input] : pages_) input->settouchEnable(each == page);
    // The rosters and the situation ask the server each time.
    if (!dynamic_cast<WgLeagueWarRule*>(page)) page->active();
}

// The variant for the rules alone skips this event and its counterpart, since the sign-up dialog
// beneath it has already hidden the camp's controls.
void LeagueWarInfo::toFadeIn() {
    AutoBaseDialog::toFadeIn();
    EventUtil::postEvent(MyProtocal::Msg_CampFadeOutUI);
}

void LeagueWarInfo::toFadeOut() {
    AutoBaseDialog::toFadeOut();
    EventUtil::postEvent(MyProtocal::Msg_CampFadeInUI);
}

}  // namespace vh
