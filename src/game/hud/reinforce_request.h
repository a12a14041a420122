#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "ui/dialogs/box_result.h"

namespace vh {

class Reply;

/// Asks the player's league for soldiers, for zeus if the last request was too recent. It remembers
/// the message from one request to the next.
class ReinforceRequest : public Trackable {
public:
    /// `onPaid` is called when the player's zeus may have changed.
    explicit ReinforceRequest(Callback<void()> onPaid) : onPaid_(std::move(onPaid)) {}

    /// The dialog for the message opens on `parent`.
    void startAskReinforce(engine::Node* parent);

private:
    void confirmToCoolReinforceCallback(BoxResult result);
    void showAskReinforceMessageBox();
    void confirmAskReinforceCallback(BoxResult result);
    void postAskReinforce();
    void onRequestCompleted(const Reply& reply);

    Callback<void()> onPaid_;
    WeakPtr<engine::Node> parent_;
    std::shared_ptr<std::string> message_ = std::make_shared<std::string>();
};

}  // namespace vh
