/*
 * Checks Any, a holder for one value of varying type, and the shared blackboard that passes such
 * values between parts of the game by key. Conversions that are not supported yield a fallback
 * instead of an error.
 */
#include <gtest/gtest.h>

#include "core/my_protocal.h"
#include "core/scene/scene_types.h"
#include "core/shared_map_manager.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

TEST(Any, ConvertsOnlyWhereItMakesSense) {
    EXPECT_EQ(Any(4).as<SceneType>(), SceneType::Camp);
    EXPECT_EQ(Any(SceneType::Map).as<int>(), 5);
    EXPECT_EQ(Any(true).as<int>(), 1);
    EXPECT_EQ(Any(12.9f).as<int>(), 12);
    EXPECT_EQ(Any(HString("text")).as<std::string>(), "text");
    EXPECT_EQ(Any(JsonUtil::array(1)).as<Json::Value>()[0], 1);

    // Text is not parsed as a number. The float 1.0 would be true if it were converted, so the
    // false shows the default of bool.
    EXPECT_EQ(Any("4").as<int>(-1), -1);
    EXPECT_FALSE(Any(1.0f).as<bool>());
    EXPECT_EQ(Any(4).as<std::string>("none"), "none");
    EXPECT_EQ(Any().as<int>(-1), -1);
}

TEST(Any, ComparesByTypeAndValue) {
    struct Opaque {};

    EXPECT_EQ(Any("a"), Any(std::string("a")));
    // The operator compares types too, while EqualsTo and LessThan first convert to the type of
    // their argument and are false if that fails.
    EXPECT_NE(Any(4), Any(SceneType::Camp));
    EXPECT_TRUE(Any(4).EqualsTo(SceneType::Camp));
    EXPECT_TRUE(Any(4).LessThan(5));
    EXPECT_FALSE(Any(4).LessThan("5"));
    // Opaque has no equality operator, so two equal-looking vectors of it count as different.
    EXPECT_NE(Any(std::vector<Opaque>(1)), Any(std::vector<Opaque>(1)));
}

TEST(Blackboard, HandsAValueOverOnce) {
    blackboard().putValue("count", 1);
    blackboard().putValue(std::string("count"), 2);

    // The literal, the std::string and the constant all name one key, and the second put replaced
    // the first.
    EXPECT_EQ(blackboard().getValue<int>(MyProtocal::kCount), 2);
    EXPECT_EQ(blackboard().getAndRemoveValue<int>(MyProtocal::kCount), 2);
    EXPECT_EQ(blackboard().getAndRemoveValue<int>(MyProtocal::kCount), 0);
}

TEST(Blackboard, ClearingKeepsOnlyThePendingError) {
    blackboard().putValue(MyProtocal::kScene, SceneType::Camp);
    blackboard().putValue(MyProtocal::kMsgErr, "lost");
    blackboard().clear();

    EXPECT_FALSE(blackboard().hasValue(MyProtocal::kScene));
    // The error has to survive the clearing so that it can still be shown afterwards.
    EXPECT_EQ(blackboard().getValue(MyProtocal::kMsgErr), Any("lost"));
}

}  // namespace
}  // namespace vh
