/*
 * Pins down how JSON is read, parsed and written. Reads fall back to a default or convert what
 * they can, and do not throw on an unexpected type; parsing returns nothing for malformed text;
 * the compact output is compared byte for byte, including its number format and final line break.
 */
#include <gmock/gmock.h>

#include "support/json_text.h"
#include "util/json_util.h"

namespace vh {
namespace {

using test::json;
using testing::ElementsAre;

TEST(JsonUtil, StrictReadsGoByType) {
    // One JSON member and what each typed read makes of it. The defaults are -1, false and "-", so
    // those values mostly mean that the member was not accepted as that type.
    struct Case {
        const char* member;
        int integer;
        bool boolean;
        float single;
        double real;
        long long wide;
        const char* text;
    };
    // Type counts, not just value: 3.0 is no integer here, though the wide read takes it. 12.75
    // loses its fraction as a wide integer and as text. True reads as 1 for double and wide but
    // not for float. 8589934592 is 2 to the power of 33, too large for an int.
    const Case cases[] = {
        {"3", 3, false, 3, 3, 3, "3"},
        {"3.0", -1, false, 3, 3, 3, "3"},
        {"12.75", -1, false, 12.75, 12.75, 12, "12"},
        {"\"3\"", -1, false, -1, -1, -1, "3"},
        {"true", -1, true, -1, 1, 1, "-"},
        {"null", -1, false, -1, -1, -1, ""},
        {"[3]", -1, false, -1, -1, -1, "-"},
        {"8589934592", -1, false, 0x1p33, 0x1p33, 8589934592, "8589934592"},
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(each.member);
        const Json::Value object = JsonUtil::object({{"k", json(each.member)}});
        EXPECT_EQ(JsonUtil::GetWithDefault(object, "k", -1), each.integer);
        EXPECT_EQ(JsonUtil::GetWithDefault(object, "k", false), each.boolean);
        EXPECT_EQ(JsonUtil::GetWithDefault(object, "k", -1.0f), each.single);
        EXPECT_EQ(JsonUtil::GetWithDefault(object, "k", -1.0), each.real);
        EXPECT_EQ(JsonUtil::GetWithDefault(object, "k", -1LL), each.wide);
        EXPECT_EQ(JsonUtil::GetWithDefault(object, "k", "-"), each.text);
        EXPECT_EQ(JsonUtil::GetWithDefault(object, "other", "-"), "-");
    }
}

TEST(JsonUtil, NoReadThrowsWhateverItMeets) {
    for (const Json::Value& odd :
         json(R"([null, 1e300, -1e300, 18446744073709551615, "x", [], [[1], "y"], {"a": "b"}])")) {
        SCOPED_TRACE(JsonUtil::toFastString(odd));
        EXPECT_EQ(JsonUtil::getInt(odd, "a", 7), 7);
        EXPECT_TRUE(JsonUtil::at(odd, "a", 0, "b", -1).isNull());
        EXPECT_EQ(JsonUtil::count(odd, "a"), 0);

        // The results are ignored on purpose: an exception is what would fail the test.
        JsonUtil::asInt(odd);
        JsonUtil::asString(odd);
        JsonUtil::asBool(odd);
        JsonUtil::memberNames(odd);
        JsonUtil::getIntegerArrayArray(odd);
    }

    // Too large a number is clamped to the greatest int, and 2.9 is cut to 2, not rounded.
    EXPECT_EQ(JsonUtil::asInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(JsonUtil::asInt(JsonUtil::at(json(R"({"a": [0, {"b": 2.9}]})"), "a", 1, "b")), 2);
    // This number is 2 to the power of 53 plus 1, which a double cannot hold, so the text must be
    // read as an integer. The leading blank and the trailing letter are skipped.
    EXPECT_THAT(JsonUtil::AsVector<long long>(json(R"([" 9007199254740993x", 2.9])")),
                ElementsAre(9007199254740993, 2));
}

TEST(JsonUtil, ParsingReportsMalformedText) {
    EXPECT_EQ(json("// remark\n{\"a\": 1}")["a"], 1);
    EXPECT_FALSE(JsonUtil::parse(""));
    EXPECT_FALSE(JsonUtil::parse("{\"a\": "));
    EXPECT_FALSE(JsonUtil::parse(std::string(5000, '[')));
}

TEST(JsonUtil, WritesRealsTextsAndEmptyArraysAsTheServerExpects) {
    EXPECT_EQ(JsonUtil::toFastString(JsonUtil::array(1.5, 2.0, 0.12346, 100.0, 0.1f, 7)),
              "[1.50,2.0,0.1235,100.0,0.10,7]\n");
    EXPECT_EQ(JsonUtil::toFastString("é\"\n\x01"), "\"é\\\"\\n\\u0001\"\n");
    EXPECT_EQ(JsonUtil::ToJsonString(std::vector{1, 2}), "[1,2,]");

    Json::Value saved;
    // An empty row is left as null, while an empty vector given to set() is written as [].
    // Assigning index 1 of "gap" fills index 0 with null.
    JsonUtil::saveArrayArray<int>(saved, "rows", {{}, {1}});
    JsonBuilderRef(saved).set("none", std::vector<int>());
    saved["gap"][1] = true;
    EXPECT_EQ(JsonUtil::toFastString(saved), R"({"gap":[null,true],"none":[],"rows":[null,[1]]})"
                                             "\n");
}

TEST(JsonUtil, StyledTextIndentsAllButShortArrays) {
    EXPECT_EQ(JsonUtil::toStyledString(json(R"({"a": [1, 2], "b": [{"c": {}}]})")), R"({
   "a" : [ 1, 2 ],
   "b" : [
      {
         "c" : {}
      }
   ]
}
)");
}

}  // namespace
}  // namespace vh
