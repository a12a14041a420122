/*
 * Shows the donated soldiers as a strip of slots, with the figure, numbers and description of the
 * active class above it. Slot i stands for units_[i], which init fills once from the army data, so
 * the order of that vector is the order of the strip. A tap goes to setActiveUI, which moves the
 * highlight and passes the class on to showUnitInfo. fillSlot also works the highlight out from
 * active_, so a slot that is filled again keeps the right look.
 */
#include "game/league/army/league_army_tab_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/camp/unit_info/unit_descr_control.h"
#include "game/camp/unit_info/unit_figure.h"
#include "game/camp/unit_info/unit_info_panel.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "ui/effects/clip_node.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kFigureHeight = 150;

}  // namespace

// A slot

bool LeagueArmyItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("league_army_item");
    addImage("league_army_item", image_ui_button_middleboard);
    empty_ = addImage("league_army_item", image_ui_item_empty_big);
    // The glow is 20 larger than the slot both ways, so once centred it shows as a rim of 10 on
    // each side. Its order of -1 keeps it behind the icon, which setData adds at 100.
    focus_ = UIHelper::createBoard("ui_button__backlight", {12, 12, 2, 2},
                                   Size(getWidth() + 20, getHeight() + 20));
    focus_->setPosition(getContentSize().center());
    focus_->setVisible(false);
    addChild(focus_, -1);
    setCascadeOpacityEnabled(true);
    return true;
}

// Can be called again on the same slot: the old icon is taken off before a new one is built. A
// null class leaves the empty picture showing and no icon.
void LeagueArmyItem::setData(const ClassType* unitClass, int count) {
    unitClass_ = unitClass;
    count_ = count;
    if (icon_) icon_->removeFromParent();
    icon_ = nullptr;
    empty_->setVisible(!unitClass);
    if (!unitClass) return;

    Sprite* board = ResourceDataHelper::createSpirte(image_ui_button_bigboard);
    // A class without a portrait still gets its board and its count.
    if (const ImageData* portrait = ResourceDataHelper::getUnitClassImageData(unitClass)) {
        Sprite* face = ResourceDataHelper::createSpirte(*portrait);
        face->setPosition(board->getContentSize().center());
        board->addChild(face);
    }
    ImageNumberPair* number = ImageNumberPair::create(
        &image_ui_number_smallboard_blue, std::to_string(count), 20, ImageNumberPair::Side::Center);
    // Half the number's own size in from the right and bottom edges sets it flush in the corner:
    // on a board 100 wide, a number 30 wide is centred at 85 and spans 70 to 100.
    number->setPosition({board->getWidth() - number->getWidth() / 2, number->getHeight() / 2});
    board->addChild(number, 1);
    // Shrunk only after the face and the number are on the board, since both were placed in its
    // full size and scale along with it as children.
    UIHelper::shrinkToFit(board, getContentSize());
    board->setPosition(getContentSize().center());
    icon_ = board;
    addChild(board, 100);
}

void LeagueArmyItem::setFocused(bool focused) {
    focus_->setVisible(focused);
    // Stopping first keeps a second call from running two pulses at once. Both scales of the pulse
    // are absolute, so one cut short halfway does not add up over time.
    focus_->stopAllActions();
    if (focused) focus_->runAction(repeatForever(sequence(scaleTo(0.3f, 1.02f), scaleTo(0.3f, 1))));
}

// The tab

bool LeagueArmyTabItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("league_army");

    // Classes with a count of zero are left out, so they take no slot and cannot become active.
    for (const auto& [unitClass, count] : player().getArmyData()->getAllLeagueUnits()) {
        if (count > 0) units_.emplace_back(unitClass, count);
    }

    place("resourcePanel",
          ImageNumberPair::create(&image_over_popu,
                                  HString::format("%d/%d", player().getLeaguePopulation(),
                                                  player().getLeaguePopulationMax())));
    description_ = UnitDescrControl::addTo(*this, "unit_descr_panel");
    stage_ = addImage("image_animation", image_ui_soldier_imge_bg);
    UIHelper::setBackground(widget("bottom"), image_ui_boardnew, {10, 10, 1, 1});
    // The troops' panel of numbers is taller than this tab has room for above the strip.
    info_ = place("multy_dialog", UnitInfoPanel::create());
    UIHelper::shrinkToFit(info_, widget("multy_dialog")->getContentSize());
    getInputLayerGroup()->addInputLayer(info_->getInputLayer());

    slots_ = ItemGrid<LeagueArmyItem>::addTo(
        *this, "bottom", {this, &LeagueArmyTabItem::fillSlot},
        {.columns = 1, .direction = ScrollDirection::Horizontal, .gap = 8});
    slots_->onTap({this, &LeagueArmyTabItem::setActiveUI});
    // fillSlot reads units_, which is why that is filled before the strip gets its count. The
    // count is fixed: with 3 classes, slots 3 to 11 show as empty.
    slots_->setCount(kSlots);

    // The comma makes this return true after the call, as setActiveUI itself returns nothing. What
    // follows is for a player with no donated soldiers: the parts that describe a class are hidden
    // and a message stands in for them.
    if (!units_.empty()) return setActiveUI(0), true;

    for (Node* part : {static_cast<Node*>(description_), static_cast<Node*>(info_),
                       static_cast<Node*>(stage_)}) {
        part->setVisible(false);
    }
    MyLabel* none = MyLabel::create(tr("no_solders_donated"), 24);
    none->setPosition(getContentSize().center() + Vec2(0, 77));
    addChild(none);
    return true;
}

// With 3 classes and active_ at 1, slot 1 gets its class and the glow, while slot 5 gets null and
// 0.
void LeagueArmyTabItem::fillSlot(LeagueArmyItem& slot, int index) {
    const bool held = index < std::ssize(units_);
    slot.setData(held ? units_[index].first : nullptr, held ? units_[index].second : 0);
    slot.setFocused(held && index == active_);
}

void LeagueArmyTabItem::setActiveUI(int index) {
    // A tap on an empty slot ends here, and the class shown before stays.
    if (index < 0 || index >= std::ssize(units_)) return;
    // A slot may have no view to change; fillSlot gives it the right focus from active_ when it is
    // filled. The old slot has to be dealt with before active_ is overwritten.
    if (LeagueArmyItem* before = slots_->viewAt(active_)) before->setFocused(false);
    active_ = index;
    if (LeagueArmyItem* now = slots_->viewAt(index)) now->setFocused(true);
    showUnitInfo(units_[index].first);
}

void LeagueArmyTabItem::showUnitInfo(const ClassType* unitClass) {
    // The old figure leaves the stage before its pointer is replaced, or both would stand there
    // together.
    if (figure_) figure_->removeFromParent();
    info_->setClassType(unitClass);
    info_->syncData();
    figure_ = createUnitFigure(unitClass);
    standFigure(figure_, widget("image_animation"), kFigureHeight);
    description_->setData(unitClass);
}

}  // namespace vh
