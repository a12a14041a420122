/*
 * Asks the server for leagues and lists what it returns. Opening the tab and pressing the button
 * both go through search(), whose reply reaches onQueryCompleted(). That stores the leagues in the
 * shared LeagueManager, and refresh() copies them into shown_ and sizes the list. Rows and taps
 * then look leagues up in shown_ by index, so shown_ and the list's count have to change together.
 */
#include "game/league/find/league_find_tab_item.h"

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "engine/widgets/edit_box.h"
#include "game/league/find/league_item.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/viewer/league_viewer_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/text_entry.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kFound = 31;
constexpr int kKeywordLength = 12;
constexpr float kListMargin = 10;

}  // namespace

bool LeagueFindTabItem::init(LeagueManageDialog* dialog) {
    if (!MyWidgetLayer::init()) return false;
    dialog_ = dialog;
    setRootLayout("search_league");

    addTextButton("button", tr("search"),
                  {this, [this] {
                       SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
                       search(keyword_->getText());
                   }});
    keyword_ = addTextEntry(*this, "name", tr("search_league_name"), kKeywordLength);

    Node* bottom = widget("buttom");
    UIHelper::setUIBoardDown(bottom);
    Node* frame = engine::create<Node>();
    // The margin comes off both sides: a board 300 wide leaves a frame of 280.
    frame->setContentSize(
        Size(bottom->getWidth() - 2 * kListMargin, bottom->getHeight() - 2 * kListMargin));
    UIHelper::addNodeAt(bottom, frame, Anchor::kCenter);
    list_ =
        ItemGrid<LeagueItem>::addTo(*this, frame, {this, &LeagueFindTabItem::fillRow}, {.gap = 4});
    list_->onTap({this, &LeagueFindTabItem::viewLeague});
    return true;
}

LeagueFindTabItem::~LeagueFindTabItem() {
    // A search that is still out has nobody to show its leagues to.
    AsynchManager::Instance()->setReceiveTagetValid(kTag, false);
    hideWaitOverlay();
}

void LeagueFindTabItem::setVisible(bool visible) {
    MyWidgetLayer::setVisible(visible);
    // Runs on showing as well as hiding, so the keyboard never outlasts a switch of tabs.
    keyword_->closeKeyboard();
}

void LeagueFindTabItem::active() {
    search("");
}

void LeagueFindTabItem::search(const std::string& keyword) {
    showWaitOverlay();
    Request("QueryRandomLeague", {{"keyword", keyword}})
        .stamp()
        .tag(kTag)
        .commit({this, &LeagueFindTabItem::onQueryCompleted}, false);
}

void LeagueFindTabItem::onQueryCompleted(const Reply& reply) {
    if (reply.code() != kFound) return;

    LeagueManager& manager = leagues();
    // Cleared first, so that a new search replaces the last one's leagues instead of adding to
    // them.
    manager.resetSearchedLeagues();
    for (const Json::Value& row : JsonUtil::elements(reply["result"])) {
        manager.addSearchedLeagueFromJson(row);
    }
    if (manager.getSearchedLeagues().empty()) {
        MyMessageBox::showMessage(tr("network_title"), tr("no_league_found"));
    }
    // Runs for an empty result too, which takes the rows of the previous search off the list.
    refresh();
    hideWaitOverlay();
}

void LeagueFindTabItem::refresh() {
    shown_ = leagues().getSearchedLeagues();
    list_->setCount(static_cast<int>(shown_.size()));
}

void LeagueFindTabItem::fillRow(LeagueItem& row, int index) {
    // An index past the end hides the row: with 3 leagues, rows 0 to 2 are filled and row 3 is
    // hidden.
    row.setVisible(index < std::ssize(shown_));
    if (row.isVisible()) row.setData(*shown_[index]);
}

void LeagueFindTabItem::viewLeague(int index) {
    if (index < std::ssize(shown_))
        LeagueViewerHelper::getInstance()->viewLeague(shown_[index]->leagueId);
}

}  // namespace vh
