/*
 * Turns a tap on one of the star buttons into an answer. The tap records the rating, lights the
 * stars up to it, tells the target and then runs the box's OK handling.
 */
#include "game/map/scene/rate_view.h"

#include "game/map/scene/map_layer.h"
#include "util/hstring.h"

namespace vh {

RateView* RateView::showMessage(const std::string& title, const std::string& content,
                                engine::Node* target, BoxCallback callback) {
    return open<RateView>(title, content, target, std::move(callback));
}

bool RateView::init(const std::string& title, const std::string& content, engine::Node* target,
                    BoxCallback callback) {
    if (!AutoBaseMessageBox::init(std::move(callback))) return false;

    target_ = target;
    setText("title", title);
    setText("content", content);
    for (int star = 1; star <= kStars; ++star) {
        // `star` is captured by value, so a button keeps its own number after the loop has moved
        // on.
        bindButton(HString::format("star%dBtn", star), {this, [this, star] { rate(star); }});
    }
    return true;
}

void RateView::rate(int stars) {
    // The first rating counts; the stars stay lit while the box fades.
    if (rating_ > 0) return;

    rating_ = stars;
    for (int star = 1; star <= kStars; ++star) {
        setShown(HString::format("star%d", star), star <= stars);
    }
    // A null target, or one of another type, makes the cast null and is skipped.
    if (auto* delegate = dynamic_cast<RateDelegate*>(target_.get())) delegate->rateCompelet();
    bnOkCallBack();
}

}  // namespace vh
