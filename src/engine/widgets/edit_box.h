#pragma once

#include <string>

#include "engine/input/keyboard.h"
#include "engine/scene/layer.h"

namespace engine {

class EditBox;
class NineSlice;
class TextField;

/// Held weakly, so the implementer must be a `Trackable`, as every node is.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}

    /// Typing is over, for whatever reason.
    virtual void editBoxEditingDidEnd(EditBox*) {}

    /// Follows `editBoxEditingDidEnd` when it was the return key that ended the typing.
    virtual void editBoxReturn(EditBox*) {}
};

/// A framed text input, anchored at its centre. A touch that ends inside opens the keyboard, and
/// one that begins anywhere else closes it. A box high enough for two lines wraps its text.
class EditBox : public Layer {
public:
    /// Behind the ordinary layers, so that a screen that routes its own touches comes first.
    static constexpr int kTouchPriority = 1;

    /// Sees every box whose typing has ended, before its delegate does, and may change the text.
    /// Answers whether it found fault with it.
    using WordFilter = Callback<bool(EditBox*)>;
    static void setWordFilter(WordFilter filter);

    bool init(Size size, NineSlice* background = nullptr);

    void setDelegate(WeakPtr<EditBoxDelegate> delegate) { delegate_ = std::move(delegate); }

    const std::string& getText() const;
    void setText(const std::string& text);
    const std::string& getPlaceHolder() const;
    void setPlaceHolder(const std::string& placeholder);

    /// The placeholder shares the font.
    void setFont(const std::string& fontName, float fontSize);
    void setFontSize(float fontSize);
    void setFontColor(Color3 color);
    void setPlaceHolderColor(Color3 color);

    /// The most characters (not bytes) that can be typed; 0 is no limit.
    int getMaxLength() const;
    void setMaxLength(int characters);
    void setReturnType(ReturnType type);

    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const;

    void setContentSize(Size size) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    /// Hears of every touch first while the keyboard is open, and claims none.
    struct OutsideTouchWatcher : Trackable, TouchHandler {
        explicit OutsideTouchWatcher(EditBox& owner) : box(owner) {}
        bool onTouchBegan(const Touch& touch) override;

        EditBox& box;
    };

    void onTextChanged();
    void onTypingEnded(bool byReturnKey);
    bool wrapsText() const;
    void layOut();
    void drawFocus(Renderer& renderer, const Affine& toWorld) const;

    RefPtr<NineSlice> background_;
    RefPtr<TextField> field_;
    WeakPtr<EditBoxDelegate> delegate_;
    OutsideTouchWatcher watcher_{*this};
};

}  // namespace engine
