/*
 * Draws the rows of the players' and the leagues' rankings with their weekly rewards, and answers
 * the taps on them. Both kinds of row share a base that builds the board, the place's badge and
 * the sign for a change of places. init() has to come first, since setData() only refills the
 * widgets made there. A row keeps a bare pointer to its record, not a copy, and its callbacks read
 * it after setData() has returned. A row can be refilled with another record, so the setters also
 * undo what the former one had shown.
 */
#include "game/social/rankings/rank_item.h"
#include "game/heroes/equipment/hero_viewer_helper.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/hud/pop_item.h"
#include "game/hud/rank_icon.h"
#include "game/items/item_base.h"
#include "game/league/banner/league_banner.h"
#include "game/league/model/league_manager.h"
#include "game/league/viewer/league_viewer_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/rank_data.h"
#include "game/social/friends/lel_message_dialog.h"
#include "game/social/model/friends/friends_data.h"
#include "game/social/model/salary_manager.h"
#include "ui/badges/player_name.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kNameSize = 24;
constexpr int kNameWidth = 110;
constexpr int kMostChange = 99;
/// The places that may be challenged from the ranking.
constexpr int kChallengedPlaces = 10;
constexpr int kBonusTextWidth = 480;
constexpr float kBonusTextSize = 24;
constexpr float kBoxInset = 8;

// Builds a sprite just to read its frame, which lets an existing badge or slice change its look by
// name without being rebuilt.
SpriteFrame* frameNamed(std::string_view name) {
    return Sprite::createWithFrameName(name)->getSpriteFrame();
}

}  // namespace

// Numbers are capped at 99: a gain of 120 reads "99+", one of 99 stays "99". With `keepsSign` a
// loss of 5 reads "-5" and one of 120 "99-"; without it they read "5" and "99", and only the
// picture and the colour tell a loss from a gain.
void showRankChange(ImageNumberPair& pair, Sprite& equal, int change, bool keepsSign) {
    // Both signs are set on each call, because the row may have shown the other one for its former
    // record.
    pair.setVisible(change != 0);
    equal.setVisible(change == 0);
    if (change == 0) return;

    std::string text;
    if (change > 0) {
        text = change > kMostChange ? HString::format("%d+", kMostChange) : std::to_string(change);
    } else if (keepsSign) {
        text = change < -kMostChange ? HString::format("%d-", kMostChange) : std::to_string(change);
    } else {
        text = std::to_string(std::min(-change, kMostChange));
    }
    pair.setData(change > 0 ? &image_ui_rank_up : &image_ui_rank_down, text);
    pair.getNumber()->setColor(change > 0 ? RANKCHANGECOLOR : kRankLossColor);
}

// What both rows share

bool RankRowBase::initRow(std::string_view layout) {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout(layout);
    // The board and the splits start in the unlit look, in step with `highlighted_` being false;
    // highlight() relies on that when it skips a row that is not the player's.
    background_ = UIHelper::setBackground(getRootWidget(), image_ui_board1010, {10, 10, 1, 1});
    split1_ = UIHelper::setBackground(widget("split1"), image_rank_split_bg, {2, 2, 1, 1});
    split2_ = UIHelper::setBackground(widget("split2"), image_rank_split_bg, {2, 2, 1, 1});
    // The "10" is a filler until showRankChange() gives the real number, as showPlace() does for
    // the badge.
    change_ = place("change", ImageNumberPair::create(&image_ui_rank_up, "10"));
    equal_ = place("change", ResourceDataHelper::createSpirte(image_ui_rank_equal));
    badge_ = place(
        "rank", ImageNumberPair::create(&image_rank_bg, "10", 20, ImageNumberPair::Side::Center));
    return true;
}

// Bands count from place 1: with a width of 10, places 1 to 10 are gold, 11 to 20 silver and 21 to
// 30 bronze; with a width of 1 only places 1, 2 and 3 get a metal each. The band goes before
// `own`: the player's own row at place 5 has the gold badge, and with that width his special badge
// shows from place 31 on.
void RankRowBase::showPlace(int place, int bandWidth, bool own) {
    const char* frame = own ? "rank_bg_1012" : "rank_bg";
    if (place >= 1 && place <= bandWidth)
        frame = "ic_gold";
    else if (place > bandWidth && place <= 2 * bandWidth)
        frame = "ic_silver";
    else if (place > 2 * bandWidth && place <= 3 * bandWidth)
        frame = "ic_bronze";
    else if (place < 1)
        frame = "ic_gold";
    badge_->setDataWithSpriteFrame(frameNamed(frame), std::to_string(place));
    highlight(own);
}

// Frames are looked up only when the state changes. A lit row that is refilled with someone else's
// record is set back to the unlit frames here.
void RankRowBase::highlight(bool own) {
    if (own == highlighted_) return;
    highlighted_ = own;
    for (Node* split : {split1_.get(), split2_.get()}) {
        // The members are held as plain nodes, so the cast finds out whether there is a nine-slice
        // whose frame can be changed; other nodes are left alone.
        if (auto* slice = dynamic_cast<NineSlice*>(split)) {
            slice->setSpriteFrame(frameNamed(own ? "rank_split1012" : "rank_split"));
        }
    }
    if (auto* slice = dynamic_cast<NineSlice*>(background_.get())) {
        slice->setSpriteFrame(frameNamed(own ? "ui_board1012" : "ui_board1010"));
    }
}

// The players' weekly reward

bool RankBonusItem2::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("rank_bonus_item2");
    addLabel("bonus", tr("bonus"), kBonusTextSize);
    // The order matters: setData() fills the first three by item index and takes the fourth for
    // the gems. The fourth has no image data, so its icon comes from a named frame.
    const std::pair<const char*, const ImageData*> kPairs[] = {
        {"zues_panel", &image_ui_item_zeus},
        {"fragment_panel", &image_material_little},
        {"box_panel", &image_treasure_1501},
        {"random_panel", nullptr},
    };
    for (const auto& [where, image] : kPairs) {
        ImageNumberPair* pair =
            image ? ImageNumberPair::create(image, "+80000")
                  : ImageNumberPair::create(Sprite::createWithFrameName("random_gem"), "+80000");
        place(where, pair);
        pairs_.emplace_back(pair);
    }
    return true;
}

// Shows at most three items in the order of the bonus list, then the gems: with two items and no
// gems, the third and fourth pairs are hidden. A null record leaves the last reward standing.
void RankBonusItem2::setData(const RankData* record) {
    if (!record) return;

    const SalaryManager::RankBonus bonus = SalaryManager::getRankBonus(record->getRank());
    bonus_ = bonus.items;
    const float height = widget("box_panel")->getHeight();
    for (int i = 0; i < 3; ++i) {
        ImageNumberPair& pair = *pairs_[i];
        const bool shown = i < std::ssize(bonus_);
        pair.setVisible(shown);
        if (!shown) continue;
        pair.setData(ItemBase::getImageDataByT0T1T2(bonus_[i], false),
                     HString::format("%d", bonus_[i].t2));
        // Scaled after setData(), since the scale has to fit the new picture. All three icons take
        // the height of the box's widget, so they stand equally tall.
        pair.setIconScaleByHeight(static_cast<int>(height));
    }
    pairs_[3]->setVisible(bonus.gems > 0);
    if (bonus.gems > 0) pairs_[3]->setString(HString::format("%d", bonus.gems));
}

// The leagues' weekly reward

bool RankBonusItem::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("rank_bonus_item");
    addLabel("bonus", tr("bonus"), kBonusTextSize);
    amount_ = place("coin_icon", ImageNumberPair::create(&image_ui_item_coin, "+80000"));
    Node* holder = widget("equip_icon");
    frame_ =
        UIHelper::createBoard(image_reward_color_0.name, {30, 30, 1, 1}, holder->getContentSize());
    place("equip_icon", frame_.get());
    box_ = place("equip_icon", Sprite::createWithFrameName("ic_unkown"), Anchor::kCenter, 1);
    return true;
}

// Coins go before `zeus`: 500 coins with a `zeus` of 20 show "+500" alone. With neither, a
// `boxType` of 1 or more still shows the box by itself, and with nothing to give the whole item is
// hidden.
void RankBonusItem::setDataWithTreasure(int coin, int zeus, int boxType) {
    if (coin > 0) {
        amount_->setData(&image_ui_item_coin, HString::format("+%d", coin));
    } else if (zeus >= 1 || boxType >= 1) {
        amount_->setData(&image_ui_item_zeus, HString::format("+%d", std::max(zeus, 0)));
    } else {
        return setVisible(false);
    }
    // For a box alone the pair has just been filled with "+0", which must not be seen.
    amount_->setVisible(coin > 0 || zeus >= 1);

    const bool box = boxType >= 1;
    frame_->setVisible(box);
    box_->setVisible(box);
    if (box) {
        if (const ImageData* picture = ItemBase::getImageData(boxType)) {
            ResourceDataHelper::createSpirte(picture, box_);
        }
        const Size room = widget("equip_icon")->getContentSize();
        // Done once the new picture is in, as its size counts. A widget of 60 by 60 leaves the box
        // 52 by 52.
        UIHelper::shrinkToFit(box_, {room.width - kBoxInset, room.height - kBoxInset});
    }
    // Brings back an item that an empty reward had hidden before.
    setVisible(true);
}

// A player's row

bool RankItem::init() {
    if (!initRow("rank_item")) return false;

    name_ = place("name", PlayerName::create("", {.fontSize = kNameSize}), Anchor::kLeft);
    league_ = place("league", MyLabel::create("", 15), Anchor::kLeft);
    medal_ = place("medal", ImageNumberPair::create(&image_ui_item_medal, "0"), Anchor::kLeft);
    icon_ = place("icon", RankIcon::create());
    bonus_ = place("rank_bonus", RankBonusItem2::create());
    return true;
}

// A null record is ignored and the row keeps its former one. The pointer is kept for later taps,
// so the record must outlive the row or stay alive until the next setData().
void RankItem::setData(const RankData* record) {
    if (!record) return;
    record_ = record;

    bonus_->setData(record);
    showRankChange(*change_, *equal_, record->getChange(), true);
    name_->setName(record->getName(), kNameWidth);
    name_->setCountry(record->getCountry());
    league_->setString(record->getLeague().empty() ? tr("no_include_union") : record->getLeague());
    medal_->setString(HString::format("%d", record->getMedal()));
    icon_->setData(record->getRank(), 0, record->getHeroType(), record->getLevel(), true);

    showPlace(record->getRank(), 10, record->getPlayerID() == player().getPlayerId());
}

// The reward is tested first: a tap on it explains the weekly award and ends there, while a tap
// elsewhere on the row opens the buttons.
void RankItem::showPopBtns(const Touch& touch) {
    if (!record_) return;
    if (UIHelper::hitTest(touch.getLocation(), widget("rank_bonus"))) {
        return PopItemDesc::showDescPop(widget("rank_bonus"), tr("weekly_award"),
                                        tr("weekly_award_desc"), kBonusTextWidth);
    }

    std::vector<PopItemBtnsData> buttons{{tr("hero_info"), {this, &RankItem::viewHeroBtnCallback}}};
    // Place 10 still gets the fight button, place 11 does not; the other buttons keep their order
    // either way.
    if (record_->getRank() <= kChallengedPlaces) {
        buttons.push_back({tr("_fight"), {this, &RankItem::fightBtnCallback}});
    }
    buttons.push_back({tr("view_formation"), {this, &RankItem::viewFormationBtnCallback}});
    buttons.push_back({tr("friend_search_addbtn"), {this, &RankItem::addFriendBtnCallback}});
    PopItemBtns::showBtnsPop(this, buttons);
}

// The buttons close before the viewer is called, and the viewer is given the player's id, not the
// record.
void RankItem::viewHeroBtnCallback() {
    PopItemBtns::fadeOut();
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
    if (record_) HeroViewerHelper::getInstance()->viewPlayer(record_->getPlayerID());
}

void RankItem::fightBtnCallback() {
    PopItemBtns::fadeOut();
    if (record_) HeroViewerHelper::getInstance()->challengePlayer(record_->getPlayerID());
}

void RankItem::viewFormationBtnCallback() {
    PopItemBtns::fadeOut();
    if (record_) HeroViewerHelper::getInstance()->viewPlayerFormation(record_->getPlayerID());
}

// Closing the buttons is left to addFriendDilaog(), which does it on each of its paths.
void RankItem::addFriendBtnCallback() {
    if (record_) addFriendDilaog(record_->getPlayerID());
}

// Static and given just an id, so it needs no row. The player's own id and that of a listed friend
// each end in a warning; only another id gets as far as the dialog.
void RankItem::addFriendDilaog(int playerId) {
    PopItemBtns::fadeOut();
    if (playerId == player().getPlayerId()) return Toast::showWarning(tr("no_add_self_as_friend"));

    const auto& friends = player().getFriendData()->friendList;
    if (std::ranges::any_of(friends, [&](const FriendInfo& info) { return info.id == playerId; })) {
        return Toast::showWarning(tr("have_added_friend"));
    }
    LelMessageDialog::show(playerId, LelMessageDialog::State::ApplyFriend);
}

// A league's row

bool LeagueRankItem::init() {
    if (!initRow("league_rank_item")) return false;

    members_ = place("name_label", MyLabel::create(tr("everyone_can_join"), 20), Anchor::kLeft);
    name_ = place("name", PlayerName::create("", {.fontSize = 20}), Anchor::kLeft);
    medal_ = place("medal", ImageNumberPair::create(&image_ui_item_medal, "0"), Anchor::kLeft);
    bonus_ = place("rank_bonus", RankBonusItem::create());
    // Made with 0 as a filler; setData() puts in the record's banner.
    banner_ = place("icon", LeagueBanner::create(0));
    banner_->setScale(0.8f);
    return true;
}

void LeagueRankItem::setData(const LeagueRankData* record) {
    if (!record) return;
    record_ = record;

    const auto bonus = SalaryManager::getLeagueRankBonus(record->getRank());
    bonus_->setDataWithTreasure(bonus.coin, bonus.zeus, bonus.boxType);
    // A loss of 4 places reads "4" here, without the minus that the players' rows keep.
    showRankChange(*change_, *equal_, record->getChange(), false);
    name_->setName(record->getName(), 0);
    name_->setCountry(record->getCountry());
    members_->setString(
        HString::format(tr("member_count_fmt"), record->getMember(), record->getCapacity()));
    medal_->setString(HString::format("%d", record->getMedal()));
    // The member is declared as a Sprite, but init() puts a LeagueBanner into it. The unchecked
    // cast relies on that, so another kind of sprite must not be stored there.
    static_cast<LeagueBanner*>(banner_.get())->setData(record->getBanner());

    // With bands of one place, gold, silver and bronze go to the first three leagues alone.
    showPlace(record->getRank(), 1, record->getLeagueId() == leagues().getMyLeagueId());
}

// LeagueRankList calls this when a touch ends on the row without having moved.
void LeagueRankItem::viewBtnCallback() {
    if (!record_) return;
    LeagueViewerHelper::getInstance()->viewLeague(record_->getLeagueId());
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

}  // namespace vh
