#pragma once

#include <string_view>

#include "util/callback.h"
#include "util/weak_ptr.h"

namespace engine {

/// What the keyboard's return key reads.
enum class ReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };

/// Something that can be typed into.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    /// Printable UTF-8, never a line break.
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;

    /// Typing is over, by the return key or otherwise.
    virtual void onKeyboardDetached(bool byReturnKey) = 0;
};

/// Connects the platform's keyboard to the one receiver that has the focus.
class Keyboard {
public:
    static Keyboard& get();

    // The platform's side

    /// Called with true when the keyboard should show, and with false when it should hide.
    void setVisibilityHook(vh::Callback<void(bool)> hook) { visibilityHook_ = std::move(hook); }
    bool isOpen() const { return receiver_.get() != nullptr; }
    ReturnType getReturnType() const { return returnType_; }

    /// Typed UTF-8. A "\n" is the return key; other control characters are dropped.
    void insertText(std::string_view text);
    void deleteBackward();

    /// Ends typing without the return key.
    void close() { endTyping(false); }

    // The widgets' side

    void attach(vh::WeakPtr<TextReceiver> receiver, ReturnType returnType = ReturnType::Default);
    bool isAttached(const TextReceiver* receiver) const { return receiver_.get() == receiver; }

    /// Takes the focus from `receiver`, if it has it, without telling it.
    void forget(const TextReceiver* receiver);

private:
    void endTyping(bool byReturnKey);

    vh::WeakPtr<TextReceiver> receiver_;
    vh::Callback<void(bool)> visibilityHook_;
    ReturnType returnType_ = ReturnType::Default;
};

}  // namespace engine
