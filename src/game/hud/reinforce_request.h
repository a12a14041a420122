#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "ui/dialogs/box_result.h"

namespace vh {

/// Asks the player's league for soldiers, for zeus if the last request was too recent. It remembers
/// the message from one request to the next.
class ReinforceRequest : public Trackable {
public:
    /// Tells the player why not.
    static bool mayAsk();
    static bool isCoolingDown();
    /// Offers to end the cooldown. Its price is taken only by `postAskReinforce`.
    static void offerToSkipCooldown(BoxCallback onAnswer);
    /// An empty message stands for the usual one.
    static void postAskReinforce(const std::string& message);

    /// All of those, with the dialog for the message on `parent`.
    void startAskReinforce(engine::Node* parent);

private:
    void confirmToCoolReinforceCallback(BoxResult result);
    void showAskReinforceMessageBox();
    void confirmAskReinforceCallback(BoxResult result);

    WeakPtr<engine::Node> parent_;
    std::shared_ptr<std::string> message_ = std::make_shared<std::string>();
};

}  // namespace vh
