#pragma once

#include <gmock/gmock.h>

#include "support/game_driver.h"

/// Like TEST, with a `GameDriver& game`, and run twice: as Name_960 and as Name_1136. For the tests
/// that take screenshots; others make a `GameDriver` of their own and run once.
#define SCREEN_TEST(suite, name)                            \
    static void suite##_##name(vh::test::GameDriver& game); \
    VH_SCREEN_TEST_AT(suite, name, 960)                     \
    VH_SCREEN_TEST_AT(suite, name, 1136)                    \
    static void suite##_##name(vh::test::GameDriver& game)

#define VH_SCREEN_TEST_AT(suite, name, width)        \
    TEST(suite, name##_##width) {                    \
        vh::test::GameDriver::setScreenWidth(width); \
        vh::test::GameDriver game;                   \
        suite##_##name(game);                        \
    }
