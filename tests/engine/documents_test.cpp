/*
 * Feeds property lists and JSON documents, sound and damaged, to their readers. Damage to a whole
 * document must give null and report an error, while a missing or mistyped entry in a good one
 * just reads as an empty value.
 */
#include <gmock/gmock.h>

#include "engine/services/json_dictionary.h"
#include "engine/services/plist.h"
#include "support/expected_error.h"
#include "support/writable_directory.h"
#include "util/json_util.h"

namespace engine {
namespace {

using namespace vh::test;

// The text must end right at the closing tag: the test below cuts it at every length and expects
// each piece to be malformed, which would fail for a piece lacking only trailing space.
const std::string kPlist = R"(<?xml version="1.0"?>
<!DOCTYPE plist PUBLIC "plist" "plist.dtd">
<plist version="1.0"><dict>
  <key>frames</key><dict><key>a &amp; b</key><string>{1,2}</string><key>none</key><string/></dict>
  <key>list</key><array><integer>-3</integer><real>1.5</real><true/><false/></array>
</dict></plist>)";

TEST(Plist, BecomesJsonValues) {
    EXPECT_EQ(parsePlist(kPlist), vh::JsonUtil::GetJsonFromString(R"({
        "frames": {"a & b": "{1,2}", "none": ""}, "list": [-3, 1.5, true, false]})"));
}

TEST(Plist, CutShortAnywhereIsNull) {
    const ExpectedError error("malformed property list");
    for (size_t length = 0; length < kPlist.size(); ++length) {
        EXPECT_TRUE(parsePlist(kPlist.substr(0, length)).isNull()) << length;
    }
}

TEST(JsonDictionary, WhatIsMissingOrOfAnotherTypeReadsAsNothing) {
    const WritableDirectory files;
    files.write("layout.json", R"({"tree": {"x": 2.75, "huge": 1e30, "name": "ok", "on": 1,
                                            "children": [{"tag": 4}, "text"]}})");

    // The part outlives the dictionary that it came from.
    const JsonDictionary tree = JsonDictionary::fromFile("layout.json").getSubDictionary("tree");
    EXPECT_EQ(tree.getInt("x"), 2);
    EXPECT_EQ(tree.getFloat("x"), 2.75f);
    // Too large for an int, so it is clamped to the limit, whereas 2.75 above just loses its
    // fraction.
    EXPECT_EQ(tree.getInt("huge"), INT32_MAX);
    EXPECT_TRUE(tree.getBool("on"));
    EXPECT_EQ(tree.getDictionaryFromArray("children", 0).getInt("tag"), 4);
    EXPECT_EQ(tree.getStringFromArray("children", 1), "text");

    EXPECT_EQ(tree.getInt("name"), 0);
    EXPECT_FALSE(tree.getString("x"));
    EXPECT_EQ(tree.getArrayCount("name"), 0);
    // The array has two entries, so index 2 is the first one past its end.
    EXPECT_FALSE(tree.getDictionaryFromArray("children", 2));
    // A failed lookup gives a null dictionary that can itself be asked, so lookups can be chained
    // without checks between them.
    EXPECT_FALSE(tree.getSubDictionary("absent").getSubDictionary("deeper"));
}

TEST(JsonDictionary, ADamagedFileIsTheNullDictionary) {
    const WritableDirectory files;
    const ExpectedError error("malformed document");
    // The second text is nested 5000 levels deep and must end in the same error, not in an
    // exhausted stack.
    for (const std::string& text : {std::string("{\"a\": "), std::string(5000, '[')}) {
        EXPECT_FALSE(JsonDictionary::fromFile(files.write("bad.json", text)));
    }
}

}  // namespace
}  // namespace engine
