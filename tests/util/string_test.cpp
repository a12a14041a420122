/*
 * Pins down text helpers by exact results: printf-like formatting, cutting off tokens, trimming,
 * number parsing, escape decoding, durations and a key-value configuration reader. Tables of cases
 * name the failing row in the message. Some calls change the string they are given, so a few
 * expectations rest on what an earlier line left behind. Unusable input is expected to give a
 * fallback or empty text, not an exception.
 */
#include <gmock/gmock.h>

#include "support/expected_error.h"
#include "support/paths.h"
#include "util/files.h"
#include "util/hstring.h"
#include "util/simple_config.h"
#include "util/string_util.h"

namespace vh {
namespace {

using testing::ElementsAre;

TEST(HString, FormatsEveryKindOfArgument) {
    enum class Op { Sell = 7 };

    EXPECT_EQ(HString::format("%d-%s %s", Op::Sell, "a", std::string("b")), "7-a b");
    // 2.25 is exact in binary, so rounding it to one decimal is a tie, which goes to the even
    // digit: 2.2, not 2.3.
    EXPECT_EQ(HString::format("%02d %.1f%% %x", 5, 2.25f, -1), "05 2.2% ffffffff");
    EXPECT_EQ(HString::format("%lld %d", int64_t{1} << 40, uint8_t{200}), "1099511627776 200");
    EXPECT_EQ(HString::format("%2$s %1$d", 3, "swords"), "swords 3");
    EXPECT_EQ(HString::format("%s", std::string(300, 'x')).size(), 300u);
}

TEST(HString, ANumberOfAnotherKindIsConverted) {
    EXPECT_EQ(HString::format("%d%%, %i", 2.7, -3.9f), "2%, -3");
    EXPECT_EQ(HString::format("%.1f|%5.2f|%g", 3, 7u, int64_t{-2}), "3.0| 7.00|-2");
    // The length modifiers narrow the value: 300 - 256 = 44 for one byte, 65537 - 65536 = 1 for
    // two.
    EXPECT_EQ(HString::format("%hhd %hu %c", 300, 65537, 65), "44 1 A");
    EXPECT_EQ(HString::format("%*d|%-4s|%.2s", 4, 7, "ab", "xyz"), "   7|ab  |xy");
}

TEST(HString, AConversionThatItsArgumentCannotFillPrintsNothing) {
    const test::ExpectedError bad("bad pattern");

    EXPECT_EQ(HString::format("%s and %s", "one"), "one and ");
    EXPECT_EQ(HString::format("[%d]", "text"), "[]");
    // %n writes nothing but still uses up the 1, so %s receives "a".
    EXPECT_EQ(HString::format("%n%s", 1, "a"), "a");
    EXPECT_EQ(HString::format("%s gold", 5), " gold");
    EXPECT_EQ(HString::format("100%"), "100");
    // A field wider than any text would only claim memory; the next conversion keeps its argument.
    EXPECT_EQ(HString::format("%999999999d|%.99999999f|%*d|%d", 1, 2.0, 8192, 3, 4), "|||4");
    // Six calls, six reports: the last call holds three unusable conversions yet counts once.
    EXPECT_EQ(bad.count(), 6);
}

TEST(HString, TakesTokensFromEitherEnd) {
    struct Case {
        HString text, first, afterFirst, last, beforeLast;
    };
    // A whole run of separators goes with the token, so "a,,b" leaves "b", and those in front of
    // it are skipped, so ",,a" gives "a". The far end is untouched: the first token of "a,b,"
    // leaves "b,".
    const Case cases[] = {
        {"a,,b", "a", "b", "b", "a"},  {",,a", "a", "", "a", ""}, {"a,b,", "a", "b,", "b", "a"},
        {"abc", "abc", "", "abc", ""}, {",,", "", "", "", ""},
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        HString front = each.text;
        HString back = each.text;
        EXPECT_EQ(front.take_first_token(","), each.first);
        EXPECT_EQ(front, each.afterFirst);
        EXPECT_EQ(back.take_last_token(","), each.last);
        EXPECT_EQ(back, each.beforeLast);
    }

    std::vector<HString> tokens;
    // Text of separators alone still yields one empty token instead of an empty list.
    HString(",,").to_tokens(tokens, ",");
    EXPECT_THAT(tokens, ElementsAre(""));
}

/// A name of white space alone is blank to the game as to the server, which trims every character
/// that Unicode counts as white space; the other invisible ones are letters of a name.
TEST(HString, TrimsTheWhiteSpaceOfEveryScript) {
    const char* const spaces[] = {"\t",     "\n",     "\v",     "\f",     "\r",
                                  "\x1c",   "\x1f",   " ",      "\u0085", "\u00a0",
                                  "\u1680", "\u2000", "\u2005", "\u200a", "\u2028",
                                  "\u2029", "\u202f", "\u205f", "\u3000"};
    for (const char* space : spaces) {
        SCOPED_TRACE(testing::PrintToString(std::string(space)));
        EXPECT_EQ(HString(std::string(space) + space).trimWhiteSpace(), "");
        EXPECT_EQ(HString(std::string(space) + "Mi" + space + "ra" + space).trimWhiteSpace(),
                  std::string("Mi") + space + "ra");
    }
    // The zero-width space, the word joiner, the byte-order mark and the Mongolian vowel separator
    // are no white space; nor is a byte that starts no character.
    for (const char* other : {"\u200b", "\u2060", "\ufeff", "\u180e", "\x80", "\xe3\x80"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(other)));
        // The last entry is U+3000 without its third byte: trimming has to match whole characters,
        // since comparing single bytes would eat into it.
        EXPECT_EQ(HString(std::string("\u3000") + other + "\u00a0").trimWhiteSpace(), other);
    }
}

TEST(HString, TrimsParsesAndDecodes) {
    EXPECT_EQ(HString(" \t abc \n").trim(), "abc");
    EXPECT_EQ(HString("   ").trim(), "");
    EXPECT_EQ(HString("abc").substr(10, 2), "");
    // The leading number is read and what follows is ignored; the argument of to() comes back when
    // no number can be read or it does not fit an int.
    EXPECT_EQ(HString("12abc").to(5), 12);
    EXPECT_EQ(HString("abc").to(5), 5);
    // Whole numbers read as a stream would read them.
    for (const auto& [text, number] :
         std::vector<std::pair<const char*, int>>{{" \t-12", -12},
                                                  {"+3", 3},
                                                  {"007", 7},
                                                  {"+-3", 5},
                                                  {"- 3", 5},
                                                  {"", 5},
                                                  {"99999999999", 5},
                                                  {"-2147483648", -2147483647 - 1},
                                                  {"0x1f", 0}}) {
        EXPECT_EQ(HString(text).to(5), number) << text;
    }
    // Hexadecimal 41 and 4a give A and J, and octal 101 after the \0 is 65, again A. %n becomes a
    // line break, the unknown \q keeps its backslash, and a lone backslash at the end is dropped.
    EXPECT_EQ(HString(R"(a\tb \x41\x4ag \0101 %n \q\)").escape(), "a\tb AJg A \n \\q");

    StringFormater silent;
    EXPECT_EQ(HString::format(silent, "a%db%%\\t", 1), "ab%\\t");
    EXPECT_EQ(HString::format(silent, true, "a%d\\t", 1), "a\t");
}

TEST(StringUtil, WritesDurations) {
    struct Case {
        int seconds;
        const char *minSec, *hourMinSec, *twoUnits, *twoNonZero;
    };
    // A remainder of 59 seconds counts as a whole minute in the first three forms, with no carry
    // into the hour: 7199 is 1 h 59 min 59 s and becomes 1H60M. The fourth form does not round; it
    // takes the two largest units that are not zero, so 3659 gives 1'H59'S.
    const Case cases[] = {
        {-5, "", "", "", ""},
        {0, "", "", "", ""},
        {59, "1M", "1M", "1M", "59'S"},
        {125, "2M5S", "2M5S", "2M5S", "2'M5'S"},
        {3599, "60M", "60M", "60M", "59'M59'S"},
        {3659, "61M", "1H1M", "1H1M", "1'H59'S"},
        {7199, "120M", "1H60M", "1H60M", "1'H59'M"},
        {86400, "1440M", "24H", "1D", "1'D"},
        {90061, "1501M1S", "25H1M1S", "1D1H", "1'D1'H"},
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(each.seconds);
        EXPECT_EQ(StringUtil::toMinSecString(each.seconds), each.minSec);
        EXPECT_EQ(StringUtil::toHourMinSecString(each.seconds), each.hourMinSec);
        EXPECT_EQ(StringUtil::toHourMinOrMinSecString(each.seconds), each.twoUnits);
        EXPECT_EQ(convertTime2String(each.seconds), each.twoNonZero);
    }
    EXPECT_EQ(StringUtil::toHourMinSecColonStyle(3725), "1:2:5");
}

TEST(StringUtil, GroupsSplitsAndStrips) {
    EXPECT_EQ(StringUtil::intToCommaString(1234005), "1,234,005");
    EXPECT_EQ(StringUtil::intToCommaString(-999), "-999");
    EXPECT_THAT(StringUtil::split("a;b,", ",;"), ElementsAre("a", "b", ""));
    EXPECT_THAT(StringUtil::split("", ","), ElementsAre(""));

    std::string text = "a b\tc\nd";
    EXPECT_EQ(StringUtil::trimAllSpace(text, 2), "a bcd");
    // The tab is gone because the line above changed text itself; a start past the end leaves the
    // text as it is.
    EXPECT_EQ(StringUtil::trimNextLine(text, 99), "a bcd");
}

TEST(SimpleConfig, ReadsLinesAndKeepsFirstValues) {
    const test::TempDir folder;
    const std::string path = folder.path() + "/a.conf";
    // The lines cover one rule each: the first scale wins, a line without a key gives no value, #
    // starts a remark except inside quotes, and the last line needs no line break.
    writeFileAtomically(path,
                        "scale = 1.5\r\nscale = 2\n=lost\n# remark\nhost = here # there\n"
                        "quoted = \"a#b\"#c\nempty=\nlast = 7");

    SimpleConfig config;
    EXPECT_FALSE(config.open(path + ".missing"));
    ASSERT_TRUE(config.open(path));

    EXPECT_EQ(config.valueBy<float>("scale"), 1.5f);
    EXPECT_EQ(config.getValue(""), "");
    EXPECT_EQ(config.getValue("host"), "here ");
    EXPECT_EQ(config.valueBy<unsigned>("host"), 0u);
    EXPECT_EQ(config.getValue("quoted"), "\"a#b\"");
    EXPECT_EQ(config.valueBy<unsigned>("last"), 7u);
}

}  // namespace
}  // namespace vh
