/*
 * Checks the parser of .strings text on its own, then the lookup that answers from such files, one
 * per language code. The parser fills a table and returns the number of damaged lines; the lookup
 * gives the key itself where it has no text.
 */
#include "assets/strings/localized_string.h"

#include "assets/fixtures.h"
#include "assets/strings/strings_file.h"
#include "support/expected_error.h"

namespace vh::test {
namespace {

using Table = LocalizedString::Table;

TEST(StringsFile, ReadsEachFormOfLine) {
    // A backslash with n becomes a line feed, while an escaped quote keeps its backslash. The
    // first of two equal keys wins. Slashes hide an entry even inside quotes, so the http line
    // yields nothing and still counts as undamaged.
    const std::pair<const char*, Table> cases[] = {
        {"\"title\" = \"Hello\";\n", {{"title", "Hello"}}},
        {"\"title\"=\"Hello\";\r\n", {{"title", "Hello"}}},
        {"\t title = bare words;;\n", {{"title", "bare words"}}},
        {"\"k\" = \"a\\nb = \\\"c\\\"\";\n", {{"k", "a\nb = \\\"c\\\""}}},
        {"\"k\" = \"\";\n", {{"k", ""}}},
        {"\"k\" = \"first\";\n\"k\" = \"second\";\n", {{"k", "first"}}},
        {"\"k\" = \"http://host\";\n/* \"j\" = \"x\"; */\n", {}},
        {"k = no line feed!", {{"k", "no line feed"}}},
        {"", {}},
    };

    for (const auto& [text, expected] : cases) {
        Table table;
        EXPECT_EQ(parseStringsFile(text, table), 0) << text;
        EXPECT_EQ(table, expected) << text;
    }
}

TEST(StringsFile, CountsDamagedLinesAndKeepsTheRest) {
    Table table;
    // The line without a key and the one with stray bytes make 2; the empty line is not counted.
    EXPECT_EQ(parseStringsFile("=\n\xff\xfe junk\n\n\"k\" = \"v\";\n", table), 2);
    EXPECT_EQ(table, (Table{{"k", "v"}}));
}

using Strings = AssetTest;

TEST_F(Strings, AnswerInTheCurrentLanguageOrWithTheKey) {
    files.write("strings/Localizable_en.strings", "\"ok\" = \"OK\";\n\"no\" = \"No\";\n");
    files.write("strings/Localizable_fr.strings", "\"ok\" = \"Oui\";\n\"no\" = \"\";\n");
    LocalizedString strings;
    strings.init();
    EXPECT_EQ(strings.getLocalString("ok"), "OK");

    strings.setLanguageCode("fr");
    EXPECT_EQ(strings.getLocalString("ok"), "Oui");
    // The French text is empty, which counts as none, and English is not tried in its place.
    EXPECT_EQ(strings.getLocalString("no"), "no");
    EXPECT_EQ(strings.getLocalStringByLocalCode("no", "en"), "No");
    EXPECT_EQ(strings.getLocalStringByLocalCode("ok", "kr"), "ok");

    // These two queries come before the error is expected, so they must stay silent about the
    // missing key; getLocalString below logs it once.
    EXPECT_FALSE(strings.hasLocalString("typo"));
    EXPECT_EQ(strings.getLocalStringOrKey("typo"), "typo");

    const ExpectedError missing("typo");
    EXPECT_EQ(strings.getLocalString("typo"), "typo");
    EXPECT_EQ(missing.count(), 1);
}

}  // namespace
}  // namespace vh::test
