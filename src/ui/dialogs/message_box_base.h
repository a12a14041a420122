#pragma once

#include "ui/dialogs/box_result.h"
#include "ui/dialogs/modal_layer.h"

namespace vh {

class RectButton;

/// The base of the message boxes. A box belongs to the running scene, not to whoever opened it: it
/// shows itself in `init`, and answers once it has faded out.
class MessageBoxBase : public ModalLayer {
public:
    static constexpr int kTag = 101010;
    static constexpr int kZOrder = 1002;

    /// False without a layout.
    bool init(const std::string& title, const std::string& content, BoxCallback callback);

    // The first answer holds; the box starts to close in the next frame.
    virtual void bnOkCallBack();
    virtual void bnCancelCallBack();

    BoxResult getResult() const { return result_; }
    bool isAnswered() const { return result_ != BoxResult::Dismissed; }
    /// Null for a box that has none.
    engine::MenuItem* getButtonOk() const { return okButton_; }

    void toFinish() override;
    void closeByBackKey() override { bnCancelCallBack(); }

protected:
    /// Makes and shows a box. One whose layout is missing stays hidden and never answers. A box
    /// opens itself, through `openDialog` in `init`, because it belongs to the running scene and
    /// its answer is the caller's: so its own `show...` functions are the way to open it.
    template <class Box, class... Args>
    static Box* open(Args&&... args) {
        const RefPtr<Box> box(new Box);
        engine::ReleasePool::hold(box);
        box->init(std::forward<Args>(args)...);
        return box;
    }

    /// Records the answer without closing, for a box that has something to play first.
    void setResult(BoxResult result) { result_ = result; }
    /// Closes the box, a frame after its answer.
    virtual void asyncCallBack();

    /// Puts the standard OK button on "ok".
    RectButton* addOkButton();
    void setButtonOk(engine::MenuItem* button) { okButton_ = button; }
    /// The title with the notice icon before it.
    engine::Node* addIconTitle(std::string_view where);
    void centerOnScreen();

    void setContentBackground() override;
    bool acceptsTouches() const override;
    void onOutsideTap() override { toFadeOut(); }

    std::string title_;
    std::string content_;
    BoxCallback callback_;

private:
    bool answer(BoxResult result);

    BoxResult result_ = BoxResult::Dismissed;
    RefPtr<engine::MenuItem> okButton_;
};

}  // namespace vh
