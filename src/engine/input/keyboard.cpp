/*
 * Passes typed input to the one receiver in focus, which it holds only weakly. Attaching another
 * ends the first one's typing, and both the return key and `close()` go through `endTyping`, which
 * gives up the focus before it tells the receiver.
 */
#include "engine/input/keyboard.h"

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

Keyboard& Keyboard::get() {
    // Never destroyed: receivers may give up the focus at any time.
    static Keyboard& keyboard = *new Keyboard;
    return keyboard;
}

void Keyboard::insertText(std::string_view text) {
    const size_t lineEnd = text.find('\n');

    // Without a line break `lineEnd` is npos, so this takes the whole text; otherwise whatever
    // follows the first break is dropped.
    std::string printable(text.substr(0, lineEnd));
    // The parameter is unsigned because UTF-8 bytes from 0x80 up could be negative as `char` and
    // be erased as control characters.
    std::erase_if(printable, [](uint8_t byte) { return byte < ' ' || byte == 0x7f; });
    if (receiver_ && !printable.empty()) receiver_->insertText(printable);

    if (lineEnd != std::string_view::npos) endTyping(true);
}

void Keyboard::deleteBackward() {
    if (receiver_) receiver_->deleteBackward();
}

void Keyboard::attach(vh::WeakPtr<TextReceiver> receiver, ReturnType returnType) {
    if (isAttached(receiver.get())) return;

    close();
    receiver_ = std::move(receiver);
    returnType_ = returnType;
    visibilityHook_(true);
}

void Keyboard::forget(const TextReceiver* receiver) {
    if (!receiver || !isAttached(receiver)) return;

    receiver_.reset();
    visibilityHook_(false);
}

void Keyboard::endTyping(bool byReturnKey) {
    TextReceiver* receiver = receiver_.get();
    if (!receiver) return;

    // The focus goes first, so a receiver that attaches again from its callback keeps it.
    forget(receiver);
    receiver->onKeyboardDetached(byReturnKey);
}

}  // namespace engine
