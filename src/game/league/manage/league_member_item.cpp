/*
 * Builds one row from the "my_league_item" layout and fills it from a member record. The row is
 * made once in the plain look, and the pointers to its parts are stored. Later calls write through
 * those pointers, so init must have succeeded before setData is called. The same row can take
 * another member's record: setData overwrites the texts and switches the look when the new record
 * calls for it.
 */
#include "game/league/manage/league_member_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "game/hud/rank_icon.h"
#include "game/player/model/data_manager.h"
#include "ui/badges/player_name.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr Rect kBoardInsets{10, 10, 1, 1};
constexpr Rect kSplitInsets{2, 2, 1, 1};
constexpr Rect kWellInsets{7, 7, 1, 1};

// Frame names for the parts that change with the highlight. Both sets fill the same four fields,
// so switching looks is a change of frames and the layout stays as it is.
struct Look {
    const char* board;
    const char* split;
    const char* well;
    const char* place;
};
constexpr Look kPlain{"ui_board1010", "rank_split", "dark_area", "rank_bg"};
constexpr Look kOwn{"ui_board1012", "rank_split1012", "dark_area_1012", "rank_bg_1012"};

}  // namespace

bool LeagueMemberItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("my_league_item");
    // The order is board, split, well, well. setHighlighted pairs its frame names with these
    // entries by index, so a change of order here needs the same change there.
    boards_ = {UIHelper::setBackground(getRootWidget(), kPlain.board, kBoardInsets),
               UIHelper::setBackground(widget("split"), kPlain.split, kSplitInsets),
               UIHelper::setBackground(widget("give_label"), kPlain.well, kWellInsets),
               UIHelper::setBackground(widget("get_label"), kPlain.well, kWellInsets)};

    placeBoard_ = place("rank", Sprite::createWithFrameName(kPlain.place));
    place_ = addNumber("rank", "1", 20);
    // The badge, crown and all, is taller than the row, whose list would cut it.
    badge_ = place("icon", RankIcon::create());
    UIHelper::shrinkToFit(badge_, widget("icon")->getContentSize());
    medal_ = place("medal", ImageNumberPair::create(&image_ui_item_medal, "0"), Anchor::kLeft);
    name_ = place("name", PlayerName::create("", {.fontSize = 20}), Anchor::kLeft);
    title_ = addLabel("position", "", 20);
    addLabel("give", tr("give_soldier"), 20, Anchor::kRight);
    addLabel("get", tr("get_soldier"), 20, Anchor::kRight);
    given_ = addNumber("give_label", "0", 20);
    received_ = addNumber("get_label", "0", 20);
    return true;
}

void LeagueMemberItem::setData(const LeagueMemberData& member) {
    member_ = member;

    place_->setString(std::to_string(member.position));
    badge_->setData(member.position, 0, member.heroClass, member.heroLevel, false);
    medal_->setString(std::to_string(member.medal));
    name_->setName(member.name, 0);
    name_->setCountry(member.country);
    title_->setString(member.titleText);
    given_->setString(std::to_string(member.soldiersGiven));
    received_->setString(std::to_string(member.soldiersReceived));

    // init has already drawn the plain look, so another member on a plain row needs no frame
    // change. A lit row that is given another member has isOwn false and highlighted_ true, and
    // passes this test to become plain again.
    const bool isOwn = member.playerId == player().getPlayerId();
    if (isOwn || highlighted_) setHighlighted(isOwn);
}

void LeagueMemberItem::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    const Look& look = highlighted ? kOwn : kPlain;
    // The well appears twice because both soldier numbers share one frame. The loop runs to the
    // size of boards_, so this list needs at least as many entries.
    const char* const frames[] = {look.board, look.split, look.well, look.well};
    for (std::size_t i = 0; i < boards_.size(); ++i) {
        boards_[i]->setSpriteFrame(SpriteFrameCache::instance().require(frames[i]));
    }
    placeBoard_->setSpriteFrame(look.place);
}

}  // namespace vh
