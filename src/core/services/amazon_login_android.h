/*
 * Declares static calls only, so no object is needed and no login state is kept here.
 */
#pragma once

#include <string>

namespace vh {

/// The shell's Amazon account.
class AmazonLoginAndroid {
public:
    static bool am_isLogin();
    static void am_login();
    static void am_logout();
    static int getLoginState();

    static std::string getAmazonID();
    static std::string getIAPAmazonId();
    static void rateOnAmazon();
};

}  // namespace vh
