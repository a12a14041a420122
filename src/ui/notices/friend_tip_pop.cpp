/*
 * Opens a dialog that holds a single text and has its close button hidden, and lets a timed action
 * fade it out. `showPop` looks the text up before the dialog is made, so `init` receives it ready
 * to show.
 */
#include "ui/notices/friend_tip_pop.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/text/ttf_label.h"
#include "engine/widgets/menu_item.h"
#include "ui/layout/ui_helper.h"
#include "ui/style.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kOverEverything = 100000;
constexpr float kSecondsShown = 3;

}  // namespace

void FriendTipPop::showPop(const std::string& text) {
    openDialog<FriendTipPop>(LocalizedString::Instance()->getLocalStringOrKey(text));
}

bool FriendTipPop::init(const std::string& text) {
    if (!CloseButtonDialog::init()) return false;

    setZOrder(kOverEverything);
    getCloseBtn()->setVisible(false);
    addText("content", text, 20)->setColor(ccClorGray);
    // It fades away after its time, as the other dialogs leave, rather than vanishing at once.
    runAction(sequence(delay(kSecondsShown), call({this, &FriendTipPop::toFadeOut})));
    return true;
}

void FriendTipPop::setContentBackground() {
    setContentBg(UIHelper::setBackground(getRootWidget(), image_reward_color_0, {30, 30, 1, 1}));
}

}  // namespace vh
