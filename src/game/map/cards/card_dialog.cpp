/*
 * Runs the card game as a chain of phases, which update moves forward by timer or by the end of a
 * card's movement, and touches move forward in Showing and Picking. The cards are dealt face up in
 * random order, a touch shuffles them, and then each pick is checked for price and bag space,
 * turned over and followed by the reward dialog, which leads back to Picking. Each change goes
 * through enter, which restarts the timer. offer wraps the whole game and resumes the map when it
 * is over.
 */
#include "game/map/cards/card_dialog.h"

#include <algorithm>
#include <numeric>

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/input/touch.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/map/cards/card_item.h"
#include "game/map/cards/pickup_card_dialog.h"
#include "game/map/entities/map_dialogs.h"
#include "game/map/model/card_data.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/shop_hooks.h"
#include "ui/notices/toast.h"
#include "ui/widgets/my_label.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kPauseSeconds = 0.5f;

constexpr Vec2 kFirstCard(141, 300);
constexpr float kCardSpacing = CardItem::kSize.width + 20;
constexpr Vec2 kDeck(470, 300);

constexpr float kTextSize = 20;
constexpr int kTextOrder = 10;
constexpr int kMascotOrder = 11;
constexpr Vec2 kMascotShift(-150, -30);

// A card from the road just brings the menu back. After a win the win screen follows if the entry
// sequence is over; otherwise the layer's next pop dialog gets its turn.
void resumeMap(bool afterWin, MapLayer& layer) {
    if (!afterWin) return layer.fadeMenuIn();
    if (layer.isEntrySequenceOver()) return layer.showWin();
    layer.pushPopDialog();
}

MyLabel* addLine(Node& board, const char* key, float width, Vec2 place) {
    MyLabel* line = MyLabel::create(tr(key), kTextSize, true, width, TextAlignment::Center);
    line->setPosition(place);
    board.addChild(line, kTextOrder);
    return line;
}

}  // namespace

// The map must go on in either case, so the same resume runs at once if no cards were dealt, or
// else when the dialog closes.
void CardDialog::offer(bool afterWin, MapLayer& layer) {
    const Callback<void()> resume(&layer, [afterWin, &layer] { resumeMap(afterWin, layer); });

    CardData::Instance().openCard({&layer, [resume](bool dealt) {
                                       if (!dealt) return resume();
                                       openOverMap(create<CardDialog>(), MenuMeanwhile::Stays,
                                                   resume);
                                   }});
}

WidgetLayout* CardDialog::createRootWidget() {
    return loadLayout("card_dialog");
}

std::string CardDialog::getTitleText() const {
    return tr("card_dlg_title");
}

bool CardDialog::init() {
    if (!MyCampDialog::init()) return false;

    Node& board = *getRootWidget();
    UIHelper::setUIBoardDown(widget("bottom2"));
    addLine(board, "card_dlg_bottomTip", 710, {465, 60});
    topText_ = addLine(board, "card_dlg_top1", 930, {465, 485});

    mascot_ = GuidePumkinSpine::createSilent(GuidePumkinSpine::Place::BottomLeft);
    UIHelper::moveNode(mascot_, kMascotShift);
    board.addChild(mascot_, kMascotOrder);

    drawDealOrder();
    // The shop that a card too dear opens, and the bag that a full one opens, stand over the
    // cards, and what they change in the purse shows in the cards' own bar too.
    EventUtil::addListener(this, &CardDialog::syncData, MyProtocal::Msg_SyncData);
    scheduleUpdate();
    return true;
}

// Draws without putting back, so each reward index appears exactly once. From 0 1 2 3, drawing
// position 1 gives 1 and leaves 0 2 3; drawing position 1 again gives 2.
void CardDialog::drawDealOrder() {
    std::vector<int> rest(CardData::kCardCount);
    std::iota(rest.begin(), rest.end(), 0);

    while (!rest.empty()) {
        const auto drawn = rest.begin() + randomInt(static_cast<int>(rest.size()));
        dealOrder_.push_back(*drawn);
        rest.erase(drawn);
    }
}

void CardDialog::toNormal() {
    MyCampDialog::toNormal();
    // Dealing waits for the dialog to finish appearing. The phase test keeps a later call from
    // restarting the game.
    if (phase_ == Phase::FadingIn) enter(Phase::Dealing);
}

void CardDialog::enter(Phase phase) {
    phase_ = phase;
    timer_ = 0;
}

void CardDialog::update(float dt) {
    mascot_->updateAni(dt);
    timer_ += dt;
    if (isClosing()) return;

    // The timer is not reset between cards: the first comes after 0.5 seconds, and the others on
    // the updates that follow, one each.
    const bool pauseIsOver = timer_ >= kPauseSeconds;
    if (phase_ == Phase::Dealing && pauseIsOver) return dealCard();
    // The front card can speak for all, since every card runs the same sequence with the same
    // durations.
    if (phase_ == Phase::Shuffling && !cards_.front()->isMoving()) return startPicking();
    if (phase_ == Phase::Turning && !pickedCard_->isMoving()) return enter(Phase::Pausing);
    if (phase_ == Phase::Pausing && pauseIsOver) return showReward();
}

bool CardDialog::onTouchBegan(const Touch& touch) {
    const bool taken = MyCampDialog::onTouchBegan(touch);
    const Vec2 point = touch.getLocation();
    if (!acceptsTouches() || !UIHelper::hitTest(point, widget("myTab"))) return taken;

    if (phase_ == Phase::Showing) {
        shuffle();
    } else if (phase_ == Phase::Picking) {
        const auto card = std::ranges::find_if(cards_, [point](const CardItem* each) {
            // Cards already opened are passed over, so nobody pays for one twice.
            return !each->isOpened() && each->hitTest(point);
        });
        if (card != cards_.end()) openCard(**card);
    }
    return true;
}

void CardDialog::dealCard() {
    // The number of cards dealt so far is both the next place in the order and the next slot from
    // the left.
    auto* card = create<CardItem>(dealOrder_[cards_.size()]);
    card->setPosition(kFirstCard + Vec2(kCardSpacing * static_cast<float>(cards_.size()), 0));
    getRootWidget()->addChild(card, 1);
    card->fadeIn();

    cards_.push_back(card);
    if (cards_.size() == dealOrder_.size()) enter(Phase::Showing);
}

void CardDialog::shuffle() {
    enter(Phase::Shuffling);
    mascot_->playPlayCardAni();
    topText_->setString(tr("card_dlg_top2"));
    for (CardItem* card : cards_) card->shuffleCard(kDeck);
}

void CardDialog::startPicking() {
    enter(Phase::Picking);
    mascot_->playSpeakAni();
    topText_->setString(tr("card_dlg_top3"));
}

// Both refusals leave the phase at Picking and openedCount_ as it was, so after a visit to the
// shop or the bag the player can touch a card again at the same price.
void CardDialog::openCard(CardItem& card) {
    CardData& game = CardData::Instance();
    if (player().getPlayInfoData()->getZeus() < game.getOpenCardZeus(openedCount_)) {
        return shopHooks().openZeusShop(kZOrder);
    }
    if (!game.c2s_checkCard(openedCount_)) {
        Toast::showWarning(tr("card_bag_nogrid"));
        if (PvEMapMenu* menu = PvEMapMenu::current()) menu->startBackpack();
        return;
    }

    // The face is refilled by the count of openings, not by the card touched: the first card
    // opened shows reward 0, the second reward 1. This has to happen before the flip reveals it.
    card.setSelectIndex(openedCount_++);
    card.flipCard(true);
    pickedCard_ = &card;
    enter(Phase::Turning);

    for (CardItem* other : cards_) {
        // The count has already risen, so the remaining cards show the price of the next opening.
        // No price is visible before the first one.
        if (!other->isOpened()) other->showZeus(game.getOpenCardZeus(openedCount_));
    }
    syncData();
}

void CardDialog::showReward() {
    enter(Phase::Rewarding);
    // openCard has already counted this card, so its index is one less. After the last card
    // Picking returns as well, but no closed card is left to touch.
    openOverMap(create<PickupCardDialog>(openedCount_ - 1), MenuMeanwhile::Stays,
                {this, [this] { enter(Phase::Picking); }});
}

}  // namespace vh
