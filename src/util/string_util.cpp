#include "util/string_util.h"

#include <algorithm>

#include "util/hstring.h"
#include "util/time_util.h"

namespace vh {
namespace {

template <class Char>
auto splitAt(std::basic_string_view<Char> text, std::basic_string_view<Char> separators) {
    std::vector<std::basic_string<Char>> pieces;
    while (true) {
        const size_t stop = text.find_first_of(separators);
        pieces.emplace_back(text.substr(0, stop));
        if (stop == text.npos) return pieces;
        text.remove_prefix(stop + 1);
    }
}

std::string& removeAll(std::string& text, std::string_view set, size_t from) {
    const auto start = text.begin() + static_cast<ptrdiff_t>(std::min(from, text.size()));
    const auto inSet = [set](char byte) { return set.find(byte) != set.npos; };
    text.erase(std::remove_if(start, text.end(), inSet), text.end());
    return text;
}

std::string unit(int amount, char letter) {
    return amount > 0 ? std::to_string(amount) + letter : std::string();
}

/// A countdown from a whole minute shows that minute for its first second too.
bool isNearlyFullMinute(int seconds) {
    return seconds % kSecondsPerMinute == kSecondsPerMinute - 1;
}

std::string minutesText(int seconds) {
    return unit(seconds / kSecondsPerMinute + (isNearlyFullMinute(seconds) ? 1 : 0), 'M');
}

}  // namespace

std::string StringUtil::intToCommaString(int value) {
    std::string text = std::to_string(value);
    const size_t firstDigit = value < 0 ? 1 : 0;
    for (size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, ",");
    return text;
}

bool StringUtil::IsEmailString(std::string_view text) {
    return text.find('@') != text.npos;
}

std::string& StringUtil::trimAllSpace(std::string& text, size_t from) {
    return removeAll(text, " \t\n", from);
}

std::string& StringUtil::trimNextLine(std::string& text, size_t from) {
    return removeAll(text, "\n", from);
}

std::string StringUtil::trim(std::string_view text) {
    return HString(text).trim(" \t\n\r");
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separators) {
    return splitAt(text, separators);
}

std::vector<std::wstring> StringUtil::split(std::wstring_view text, std::wstring_view separators) {
    return splitAt(text, separators);
}

std::string StringUtil::toMinSecString(int seconds) {
    const int rest = isNearlyFullMinute(seconds) ? 0 : seconds % kSecondsPerMinute;
    return minutesText(seconds) + unit(rest, 'S');
}

std::string StringUtil::toHourMinSecString(int seconds) {
    return unit(seconds / kSecondsPerHour, 'H') + toMinSecString(seconds % kSecondsPerHour);
}

std::string StringUtil::toHourMinOrMinSecString(int seconds) {
    if (seconds < kSecondsPerHour) return toMinSecString(seconds);

    const std::string hours = unit(seconds % kSecondsPerDay / kSecondsPerHour, 'H');
    if (seconds < kSecondsPerDay) return hours + minutesText(seconds % kSecondsPerHour);
    return unit(seconds / kSecondsPerDay, 'D') + hours;
}

std::string StringUtil::toHourMinSecColonStyle(int seconds) {
    return HString::format("%d:%d:%d", seconds / kSecondsPerHour,
                           seconds % kSecondsPerHour / kSecondsPerMinute,
                           seconds % kSecondsPerMinute);
}

std::string convertTime2String(int seconds) {
    struct Unit {
        int seconds;
        const char* pattern;
    };
    constexpr Unit kUnits[] = {
        {kSecondsPerDay, "%d'D"},
        {kSecondsPerHour, "%d'H"},
        {kSecondsPerMinute, "%d'M"},
        {1, "%d'S"},
    };

    std::string text;
    int shown = 0;
    for (const Unit& each : kUnits) {
        if (seconds < each.seconds) continue;

        text += HString::format(each.pattern, seconds / each.seconds);
        seconds %= each.seconds;
        if (++shown == 2) break;
    }
    return text;
}

}  // namespace vh
