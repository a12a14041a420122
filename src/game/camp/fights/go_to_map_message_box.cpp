/*
 * Turns the questions that the map models raise as events into a box with two buttons, whose
 * actions call back into those models. listenForQuestions has to run before the first question is
 * posted, or nobody hears it. Both askers go through showMessage, and a tap runs the chosen action
 * before the box fades out.
 */
#include "game/camp/fights/go_to_map_message_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "game/map/model/map_data.h"
#include "game/player/model/map_entries.h"
#include "ui/widgets/image_number_pair.h"

namespace vh {
namespace {

void askAboutCommonMap() {
    MapData* map = &MapData::instance();
    GoToMapMessageBox::showMessage(tr("common_map_change_tip"),
                                   {tr("old_map"), {map, &MapData::leftBtnCallBack}},
                                   {tr("new_map"), {map, &MapData::rightBtnCallBack}});
}

void askAboutTicketedMap() {
    // The listener gets no argument, so the map in question is taken from `asking`, which has to
    // be set before the event is posted.
    TicketedMap* map = TicketedMap::asking.get();
    GoToMapMessageBox::showMessage(
        tr("activity_map_change_tip"),
        {tr("continue_old_process"), {map, &TicketedMap::continueOldMap}},
        {tr("buy_new_process"), {map, &TicketedMap::offerNewMap}}, map->getCurZeusForEnter());
}

}  // namespace

void GoToMapMessageBox::listenForQuestions() {
    EventUtil::addListener(askAboutCommonMap, map_event::kAskCommonMapChange);
    EventUtil::addListener(askAboutTicketedMap, TicketedMap::kAskEntry);
}

GoToMapMessageBox* GoToMapMessageBox::showMessage(const std::string& content, Choice left,
                                                  Choice right, int zeusCost) {
    return open<GoToMapMessageBox>(content, std::move(left), std::move(right), zeusCost);
}

WidgetLayout* GoToMapMessageBox::createRootWidget() {
    return loadDocument("mg_go_to_map");
}

bool GoToMapMessageBox::init(const std::string& content, Choice left, Choice right, int zeusCost) {
    if (!AutoBaseMessageBox::init()) return false;

    setText("content", content);
    addChoice("leftBtn", "left_label", std::move(left));
    addChoice("rightBtn", "right_label", std::move(right));
    // The common map's question leaves the cost at its default of 0, so its price panel stays
    // unfilled.
    if (zeusCost > 0) {
        place("zues_panel", ImageNumberPair::create(&image_ui_item_zeus, std::to_string(zeusCost)));
    }
    return true;
}

void GoToMapMessageBox::addChoice(const char* button, const char* label, Choice choice) {
    // The action is moved into the handler because `choice` ends with this method, while the tap
    // comes later.
    const auto choose = [this, action = std::move(choice.action)] {
        action();
        toFadeOut();
    };

    setText(label, choice.caption);
    bindButton(button, {this, choose});
}

}  // namespace vh
