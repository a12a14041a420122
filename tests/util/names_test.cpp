#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "support/paths.h"
#include "util/hstring.h"
#include "util/names.h"

// A name that the game's boards let through and the server refuses sends the game to its login;
// one that they refuse and the server takes, from another client, shows to everybody as nothing or
// as a box. The two rules are written twice, in C++ and in Python, so they are compared here on
// every character there is.

namespace vh::test {
namespace {

std::string utf8(char32_t point) {
    std::string bytes;
    if (point < 0x80) {
        bytes += static_cast<char>(point);
    } else if (point < 0x800) {
        bytes += static_cast<char>(0xc0 | point >> 6);
        bytes += static_cast<char>(0x80 | (point & 0x3f));
    } else if (point < 0x10000) {
        bytes += static_cast<char>(0xe0 | point >> 12);
        bytes += static_cast<char>(0x80 | (point >> 6 & 0x3f));
        bytes += static_cast<char>(0x80 | (point & 0x3f));
    } else {
        bytes += static_cast<char>(0xf0 | point >> 18);
        bytes += static_cast<char>(0x80 | (point >> 12 & 0x3f));
        bytes += static_cast<char>(0x80 | (point >> 6 & 0x3f));
        bytes += static_cast<char>(0x80 | (point & 0x3f));
    }
    return bytes;
}

char sign(std::optional<NameRefusal> refusal) {
    if (!refusal) return '.';
    return refusal == NameRefusal::Blank ? 'b' : 'c';
}

/// Of each character that a rule does not take as a letter like any other: how it judges the
/// character alone, and between two letters; "." for a name that may be given, "b" for a blank
/// one and "c" for one that holds a control character.
using Verdicts = std::map<uint32_t, std::string>;

Verdicts gamesRule() {
    Verdicts verdicts;
    for (char32_t point = 0; point < 0x110000; ++point) {
        if (point >= 0xd800 && point < 0xe000) continue;
        const std::string character = utf8(point);
        const std::string verdict = {sign(whyNotName(character)),
                                     sign(whyNotName("a" + character + "b"))};
        if (verdict != "..") verdicts[point] = verdict;
    }
    return verdicts;
}

/// Asked of the server's own module, by the interpreter that runs the server.
Verdicts serversRule() {
    const TempDir folder;
    const std::string script = folder.path() + "/rule.py";
    std::ofstream(script) << R"(import sys
sys.path.insert(0, sys.argv[1])
from features import _names

signs = {None: ".", _names.BLANK: "b", _names.CONTROL: "c"}
for point in range(0x110000):
    if 0xD800 <= point < 0xE000:
        continue
    character = chr(point)
    verdict = signs[_names.refusal(character)] + signs[_names.refusal("a" + character + "b")]
    if verdict != "..":
        print(point, verdict)
)";
    const std::string command =
        "'" + pythonPath() + "' '" + script + "' '" + sourceDir() + "/server'";
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot run " + command);

    Verdicts verdicts;
    unsigned point = 0;
    char verdict[3] = {};
    while (std::fscanf(output, "%u %2s", &point, verdict) == 2) verdicts[point] = verdict;
    EXPECT_EQ(pclose(output), 0) << command;
    return verdicts;
}

TEST(Names, AreRefusedBlankOrWithAControlCharacterInside) {
    using enum NameRefusal;
    const std::pair<std::string, std::optional<NameRefusal>> kCases[] = {
        {"Mira", std::nullopt},
        {"\u3000Mi ra\u00a0\t", std::nullopt},
        {"\u200bMira", std::nullopt},  // The zero-width space is no white space.
        {"", Blank},
        {"\u2001 \u3000", Blank},
        {std::string("a\0b", 3), ControlCharacter},
        {"Mi\tra", ControlCharacter},
        {"Mi\u0085ra", ControlCharacter},
        {"Mira\x7f", ControlCharacter},
    };
    for (const auto& [name, refusal] : kCases) {
        EXPECT_EQ(whyNotName(name), refusal) << testing::PrintToString(name);
    }
}

TEST(Names, TheGameAndTheServerJudgeEveryCharacterAlike) {
    const Verdicts games = gamesRule();
    const Verdicts servers = serversRule();
    ASSERT_FALSE(servers.empty()) << "the server's rule was not read";
    std::map<uint32_t, int> judged;
    for (const auto& [point, verdict] : games) ++judged[point];
    for (const auto& [point, verdict] : servers) ++judged[point];
    for (const auto& [point, rules] : judged) {
        const auto game = games.find(point);
        const auto server = servers.find(point);
        const std::string ofGame = game == games.end() ? ".." : game->second;
        const std::string ofServer = server == servers.end() ? ".." : server->second;
        EXPECT_EQ(ofGame, ofServer)
            << HString::format("U+%04X, alone and between two letters", point);
    }
}

}  // namespace
}  // namespace vh::test
