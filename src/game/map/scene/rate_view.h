#pragma once

#include <string>

#include "ui/builder/auto_base_message_box.h"

namespace vh {

/// Asks for a rating with five stars. A rating reaches the box's target when the target is a
/// `RateDelegate`, and answers OK; the close button answers without one.
class RateView : public AutoBaseMessageBox {
public:
    static constexpr int kStars = 5;

    static RateView* showMessage(const std::string& title, const std::string& content,
                                 engine::Node* target, BoxCallback callback = {});
    bool init(const std::string& title, const std::string& content, engine::Node* target,
              BoxCallback callback);

    /// The stars lit so far; 0 before a rating.
    int getRating() const { return rating_; }
    void rate(int stars);

private:
    WidgetLayout* createRootWidget() override { return loadDocument("mg_rate_view"); }

    WeakPtr<engine::Node> target_;
    int rating_ = 0;
};

}  // namespace vh
