#pragma once

#include <string>

namespace vh {

/// What the server tells about the player's dealings with customer service.
class CustomChatManager {
public:
    static CustomChatManager* getInstance() {
        static CustomChatManager manager;
        return &manager;
    }

    const std::string& getEmail() const { return email_; }
    void setEmail(std::string address) { email_ = std::move(address); }

    /// Whether an answer waits.
    bool getHasNew() const { return hasNew_; }
    void setHasNew(bool value) { hasNew_ = value; }

private:
    std::string email_;
    bool hasNew_ = false;
};

}  // namespace vh
