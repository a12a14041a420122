#pragma once

#include <string>

namespace vh {

/// The Amazon login, polled like the Facebook one. This edition has it switched off: a login that
/// is started never succeeds, fails or times out, and the wait overlay leaves by itself.
class AmazonManager {
public:
    static AmazonManager* SharedManager();

    void login() { loginWait_ = 0; }
    void logout() {}

    bool loginSuccess() const { return false; }
    bool loginFailed() const { return false; }
    bool loginTimeOut() const;

    std::string getAmazonID() const { return ""; }
    std::string getIAPAmazonID() const { return ""; }

private:
    float loginWait_ = 0;
};

}  // namespace vh
