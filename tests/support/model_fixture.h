#pragma once

#include <gtest/gtest.h>
#include <json/value.h>

#include "support/test_network.h"
#include "support/virtual_clock.h"
#include "support/writable_directory.h"

namespace vh::test {

/// The veteran's player model, for the rules that need a player and nothing more: filled from the
/// sample package's tables and the login document that the local server writes at build time, with
/// no display, scene or server. Requests are recorded and never answered. A test that checks what
/// the server keeps logs in through the driver instead (`support/player_login.h`).
class ModelTest : public testing::Test {
protected:
    ModelTest();

    /// What the model was filled from.
    const Json::Value& login() const { return login_; }

    WritableDirectory files;
    VirtualClock clock;
    TestNetwork network;

private:
    Json::Value login_;
};

}  // namespace vh::test
