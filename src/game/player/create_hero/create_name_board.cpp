/*
 * Asks for a name, checks it when the keyboard returns, and passes the trimmed text to a subclass.
 * The creation board forwards it to its callback and then hides instead of closing, so that its
 * owner can show it again if the name is refused.
 */
#include "game/player/create_hero/create_name_board.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/actions/actions.h"
#include "ui/notices/toast.h"
#include "ui/widgets/text_entry.h"
#include "util/hstring.h"
#include "util/names.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kMaxNameLength = 12;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

WidgetLayout* NameBoard::createRootWidget() {
    return loadLayout(json_ui_create_hero_dialogs);
}

bool NameBoard::initWithTitle(const std::string& title) {
    if (!CloseButtonDialog::init()) return false;

    addLabel("title", title, 40);
    addText("msg", tr("naming_convention"), 15);
    editBox_ = addTextEntry(*this, "inputEdit", tr("nickname"), kMaxNameLength);
    editBox_->setDelegate(this);
    return true;
}

void NameBoard::toNormal() {
    CloseButtonDialog::toNormal();
    editBox_->openKeyboard();
}

void NameBoard::editBoxReturn(EditBox*) {
    const std::string& typed = editBox_->getText();
    // A refused text brings up a warning and nothing else; the board stays open for another try.
    // An accepted " Ann " is passed on as "Ann".
    if (const auto refusal = whyNotName(typed)) {
        return Toast::showWarning(tr(refusal == NameRefusal::Blank
                                         ? "nickname_cannot_be_null"
                                         : "name_with_control_character"));
    }
    onNameGiven(HString(typed).trimWhiteSpace());
}

bool CreateNameBoard::init(NameCallback onName) {
    if (!initWithTitle(tr("create_hero_title"))) return false;

    onName_ = std::move(onName);
    // Hides the close button; a tap outside the board remains as a way to leave.
    getCloseBtn()->setVisible(false);
    return true;
}

void CreateNameBoard::onNameGiven(const std::string& name) {
    onName_(name);
    setCreateNameUIshow(false);
}

void CreateNameBoard::setCreateNameUIshow(bool shown) {
    // Unseen, it must not be closed by a touch that lands beside it.
    setCloseOnOutsideTap(shown);
    runAction(shown ? sequence(show(), fadeIn(kFadeSeconds))
                    : sequence(fadeOut(kFadeSeconds), hide()));
}

void CreateNameBoard::closeCallback() {
    // Tells the hero selection to fade its controls back in, which it hid when this board opened.
    EventUtil::postEvent(MyProtocal::Msg_SelectHeroFadeInUI);
    NameBoard::closeCallback();
}

}  // namespace vh
