#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "ui/dialogs/box_result.h"

namespace vh {

class MessageBoxBase;

/// Mixed into a node that the back key closes.
class Closable {
public:
    virtual ~Closable() = default;

    /// Does what the node's own close button would.
    virtual void closeByBackKey() = 0;
};

/// The stack of open dialogs and boxes. The back key closes the topmost, and with none open asks
/// whether to leave the game.
class EscHelper : public Trackable {
public:
    static EscHelper* shareHelper();

    /// Starts listening for the key.
    void init();

    /// A node that is not a `Closable` uses up one press of the key and stays as it is.
    void pushDialog(engine::Node* dialog);
    void popDialog(const engine::Node* dialog);
    void reset();

    /// Whether an open dialog that does not hold `node` is drawn over it. What explains or speaks
    /// for a node has no business showing then, wherever it lies in the scene itself.
    bool coversNode(const engine::Node& node) const;

    void onEscDown();
    bool isGuide() const;
    void callSelfExitDlg();

private:
    bool isKeyBlocked() const;
    void closeTopDialog();
    void confirmExitMessageboxCallback(BoxResult result);

    std::vector<RefPtr<engine::Node>> dialogs_;
    WeakPtr<MessageBoxBase> exitBox_;
};

}  // namespace vh
