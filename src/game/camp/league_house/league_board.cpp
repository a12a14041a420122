/*
 * Builds both faces of the board, the banner with its counter and the mug, and lets update choose
 * between them by membership. init ends with one update, so the right face is up before the first
 * frame. Later updates rewrite the banner and the counter only when their values differ.
 */
#include "game/camp/league_house/league_board.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "game/league/banner/league_banner.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kCounterSize = 20;

}  // namespace

bool LeagueBoard::init() {
    setRootLayout("barrackBoard");

    place("timerUI", ResourceDataHelper::createSpirte(image_ui_barrackboardback), Anchor::kCenter,
          -1);
    banner_ = place("unit", LeagueBanner::create(0));
    UIHelper::setScaleAsWidaget(widget("unit"), banner_);
    counter_ = addNumber("timeText", "", kCounterSize);

    addImage("cupcoffee", image_ui_barrackboard);
    UIHelper::setScaleAsWidaget(widget("unit"), addImage("cupcoffee", image_union_beer));

    update(0);
    return true;
}

void LeagueBoard::update(float) {
    const bool isMember = leagues().isInLeague();
    widget("timerUI")->setVisible(isMember);
    widget("cupcoffee")->setVisible(!isMember);
    // Outside a league its data is not asked for, and the hidden banner and counter keep their
    // last values.
    if (!isMember) return;

    const int banner = leagues().getMyLeague().banner;
    if (banner != banner_->getData()) banner_->setData(banner);
    updateCounter();
}

void LeagueBoard::updateCounter() {
    const std::array population{player().getLeaguePopulation(), player().getLeaguePopulationMax()};
    // The stored pair starts at -1, so even a first count of 0/0 differs from it and gets written.
    if (std::exchange(shownPopulation_, population) == population) return;

    // What the league's skill adds is shown apart.
    const auto [used, room] = population;
    const int base = player().getLeaguePopulationMaxBase();
    // With 12 used, a base of 25 and room for 30 this reads 12/25+5. With room for 25 it reads
    // 12/25.
    counter_->setString(room > base ? HString::format("%d/%d+%d", used, base, room - base)
                                    : HString::format("%d/%d", used, room));
}

}  // namespace vh
