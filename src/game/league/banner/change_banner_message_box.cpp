/*
 * Puts a banner editor inside a message box and answers with the button's result and the editor's
 * banner. At the start of a touch the box decides whether the touch belongs to the editor, which
 * it does while the picker is open, and toEditor_ holds that choice until the touch ends or is
 * cancelled.
 */
#include "game/league/banner/change_banner_message_box.h"

#include <utility>

#include "assets/strings/localized_string.h"
#include "game/league/banner/league_banner_editor.h"

namespace vh {

using namespace engine;

ChangeBannerMessageBox* ChangeBannerMessageBox::showConfirm(int banner, Answer answer) {
    return open<ChangeBannerMessageBox>(banner, std::move(answer));
}

WidgetLayout* ChangeBannerMessageBox::createRootWidget() {
    return loadLayout("ms_change_league_banner");
}

bool ChangeBannerMessageBox::init(int banner, Answer answer) {
    // The box answers with what the editor shows when it closes, not what it opened with.
    const auto reply = [this, answer](BoxResult result) {
        // The editor is looked up when the answer is given, because it does not exist yet when
        // this lambda is made.
        answer(result, editor_ ? editor_->getBannerId() : 0);
    };
    if (!MessageBoxBase::init(tr("network_title"), "", {this, reply})) return false;

    addLabel("titile", tr("league_banner"), 40);
    addOkButton();
    editor_ = place("content", engine::create<LeagueBannerEditor>());
    editor_->setBannerId(banner);
    addInput(editor_);
    return true;
}

bool ChangeBannerMessageBox::onTouchBegan(const Touch& touch) {
    // The banner's picker lies over what is below it, and sometimes outside.
    toEditor_ = editor_->isPopViewVisible();
    if (toEditor_) return editor_->onTouchBegan(touch);
    return MessageBoxBase::onTouchBegan(touch);
}

void ChangeBannerMessageBox::onTouchMoved(const Touch& touch) {
    // Follows the choice made in onTouchBegan, even if the picker has closed since.
    if (toEditor_) return editor_->onTouchMoved(touch);
    MessageBoxBase::onTouchMoved(touch);
}

void ChangeBannerMessageBox::onTouchEnded(const Touch& touch) {
    // Reads the flag and clears it in one step, so nothing carries over to the next touch.
    if (std::exchange(toEditor_, false)) return editor_->onTouchEnded(touch);
    MessageBoxBase::onTouchEnded(touch);
}

void ChangeBannerMessageBox::onTouchCancelled(const Touch& touch) {
    if (std::exchange(toEditor_, false)) return editor_->onTouchCancelled(touch);
    MessageBoxBase::onTouchCancelled(touch);
}

}  // namespace vh
