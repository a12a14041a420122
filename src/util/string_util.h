#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

/// Numbers and durations as display text; trimming and splitting.
class StringUtil {
public:
    template <class Number>
    static std::string ToString(Number value) {
        return (std::ostringstream() << value).str();
    }

    template <class Number>
    static std::wstring ToWString(Number value) {
        return (std::wostringstream() << value).str();
    }

    /// "1,234,567".
    static std::string intToCommaString(int value);

    static bool IsEmailString(std::string_view text);

    /// Removes every space, tab and line feed from position `from` on, in place.
    static std::string& trimAllSpace(std::string& text, size_t from = 0);
    /// Removes every line feed from position `from` on, in place.
    static std::string& trimNextLine(std::string& text, size_t from = 0);
    [[nodiscard]] static std::string trim(std::string_view text);

    /// The pieces between any of the separator characters, empty ones included.
    static std::vector<std::string> split(std::string_view text, std::string_view separators);
    static std::vector<std::wstring> split(std::wstring_view text, std::wstring_view separators);

    // Durations. Units that are zero are left out, and 59 seconds count as a full minute.

    /// "61M5S".
    static std::string toMinSecString(int seconds);
    /// "1H1M5S".
    static std::string toHourMinSecString(int seconds);
    /// The largest unit and the one below it: "1D1H", "1H1M" or "2M5S".
    static std::string toHourMinOrMinSecString(int seconds);

    /// "1:2:5": exact, with every unit and no padding.
    static std::string toHourMinSecColonStyle(int seconds);
};

/// The two largest units of a duration that are not zero: "1'H2'M", "1'D5'S".
std::string convertTime2String(int seconds);

}  // namespace vh
