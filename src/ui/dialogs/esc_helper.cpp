#include "ui/dialogs/esc_helper.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "core/scene/scene_manager.h"
#include "core/services/platform_callback_helper.h"
#include "platform/java/android_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/ui_hooks.h"

namespace vh {

using engine::Node;

namespace {

std::vector<const Node*> lineage(const Node& node) {
    std::vector<const Node*> line;
    for (const Node* step = &node; step; step = step->getParent()) line.push_back(step);
    std::ranges::reverse(line);
    return line;
}

/// Whether `top` is drawn over `bottom`: it lies in a later branch of their tree, or `bottom` holds
/// it. Siblings draw by rising z, and those of one z in the order of their parent's list.
bool isDrawnOver(const Node& top, const Node& bottom) {
    const std::vector<const Node*> upper = lineage(top);
    const std::vector<const Node*> lower = lineage(bottom);
    if (upper.front() != lower.front()) return false;

    const auto [mine, theirs] = std::ranges::mismatch(upper, lower);
    if (mine == upper.end()) return false;
    if (theirs == lower.end()) return true;
    if ((*mine)->getZOrder() != (*theirs)->getZOrder()) {
        return (*mine)->getZOrder() > (*theirs)->getZOrder();
    }
    const auto& siblings = (*mine)->getParent()->getChildren();
    const auto at = [&siblings](const Node* child) {
        return std::ranges::find(siblings, child, &RefPtr<Node>::get);
    };
    return at(*mine) > at(*theirs);
}

}  // namespace

EscHelper* EscHelper::shareHelper() {
    // Never destroyed: at exit the engine may have gone before the dialogs that this holds.
    static auto* helper = new EscHelper;
    return helper;
}

void EscHelper::init() {
    exitBox_.reset();
    PlatformCallbackHelper::shareManager()->registerCallback(kBackKeyCallback,
                                                             {this, &EscHelper::onEscDown}, true);
}

void EscHelper::pushDialog(Node* dialog) {
    if (std::ranges::count(dialogs_, dialog, &RefPtr<Node>::get) == 0) dialogs_.push_back(dialog);
}

void EscHelper::popDialog(const Node* dialog) {
    if (exitBox_.get() == dialog) exitBox_.reset();

    const auto found = std::ranges::find(dialogs_, dialog, &RefPtr<Node>::get);
    if (found == dialogs_.end()) return;

    // Its destructor may come back here, so it must not run inside `erase`.
    const RefPtr<Node> popped = *found;
    dialogs_.erase(found);
}

bool EscHelper::coversNode(const Node& node) const {
    return std::ranges::any_of(dialogs_, [&node](const RefPtr<Node>& dialog) {
        return dialog->isRunning() && dialog->isVisible() && isDrawnOver(*dialog, node);
    });
}

void EscHelper::reset() {
    exitBox_.reset();
    std::exchange(dialogs_, {});
}

void EscHelper::onEscDown() {
    if (exitBox_) return std::exchange(exitBox_, nullptr)->bnCancelCallBack();
    if (isKeyBlocked()) return;

    dialogs_.empty() ? callSelfExitDlg() : closeTopDialog();
}

bool EscHelper::isGuide() const {
    return uiHooks().isGuiding();
}

bool EscHelper::isKeyBlocked() const {
    // A login that hangs can still be left.
    const bool pastLogin = SceneManager::sharedManager()->getCurrentSceneType() >= SceneType::Camp;
    return isGuide() || (pastLogin && loading_layer::sharedManager()->getIsShow());
}

void EscHelper::closeTopDialog() {
    const RefPtr<Node> top = dialogs_.back();

    auto* closable = dynamic_cast<Closable*>(top.get());
    if (closable && top->getParent()) closable->closeByBackKey();
    popDialog(top);
}

void EscHelper::callSelfExitDlg() {
    exitBox_ = MyMessageBox::showConfirm(tr("network_title"), tr("are_you_want_to_exit"),
                                         {this, &EscHelper::confirmExitMessageboxCallback});
}

void EscHelper::confirmExitMessageboxCallback(BoxResult result) {
    if (result == BoxResult::Ok) AndroidHelper::exit();
}

}  // namespace vh
