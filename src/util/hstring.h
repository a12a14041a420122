#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace vh {

/// One argument of a pattern, with its type. It only borrows texts.
class FormatArg {
public:
    using Value = std::variant<int32_t, uint32_t, int64_t, uint64_t, double, std::string_view>;

    FormatArg(const char* text) : value_(std::string_view(text ? text : "")) {}
    FormatArg(std::string_view text) : value_(text) {}
    FormatArg(const std::string& text) : value_(std::string_view(text)) {}

    template <std::floating_point T>
    FormatArg(T number) : value_(static_cast<double>(number)) {}

    template <std::integral T>
    FormatArg(T number) : value_(static_cast<Promoted<T>>(number)) {}

    template <class T>
    requires std::is_enum_v<T> FormatArg(T code)
        : FormatArg(static_cast<std::underlying_type_t<T>>(code)) {}

    const Value& value() const { return value_; }

private:
    template <class T>
    using Signed = std::conditional_t<sizeof(T) <= 4, int32_t, int64_t>;
    template <class T>
    using Promoted =
        std::conditional_t<std::is_signed_v<T>, Signed<T>, std::make_unsigned_t<Signed<T>>>;

    Value value_;
};

/// Expands the "%x" conversions of a pattern in a way of its own.
class StringFormater {
public:
    virtual ~StringFormater() = default;

    /// The text of one conversion. It takes what it uses off the front of `arguments`.
    virtual std::string charFormat(char conversion, std::span<const FormatArg>& arguments);
};

/// The game's byte string: a standard string that can format, trim, split and parse itself.
/// UTF-8 passes through, since every operation works on bytes.
class HString : public std::string {
public:
    static constexpr std::string_view kDefaulSpaces = " \t\r\n\v\f";

    using std::string::string;
    HString() = default;
    HString(const char* text) : std::string(text ? text : "") {}
    HString(std::string text) : std::string(std::move(text)) {}
    HString(std::string_view text) : std::string(text) {}

    /// Fills a printf pattern; "%s" takes any kind of string and "%d" enumerations too. Patterns
    /// come from files, so a conversion that its argument cannot fill is logged and prints nothing.
    template <class... Args>
    static HString format(std::string_view pattern, const Args&... arguments) {
        return vformat(pattern, pack(arguments...));
    }
    static HString vformat(std::string_view pattern, std::span<const FormatArg> arguments);

    /// Fills a pattern through `formater`; with `decode`, backslash escapes are decoded as well.
    template <class... Args>
    static HString format(StringFormater& formater, std::string_view pattern,
                          const Args&... arguments) {
        return vformat(formater, false, pattern, pack(arguments...));
    }
    template <std::same_as<bool> Flag, class... Args>
    static HString format(StringFormater& formater, Flag decode, std::string_view pattern,
                          const Args&... arguments) {
        return vformat(formater, decode, pattern, pack(arguments...));
    }
    static HString vformat(StringFormater& formater, bool decode, std::string_view pattern,
                           std::span<const FormatArg> arguments);

    /// Always empty: translated texts come from `LocalizedString`.
    static HString i18n(std::string_view key);

    [[nodiscard]] HString trim(std::string_view set = kDefaulSpaces) const;
    /// Trims the white space of every script: the ASCII spaces and controls that `trim` takes,
    /// U+001C to U+001F, and the Unicode spaces and separators (the no-break space, the wide space
    /// U+3000 among them). The server trims a name by the same set, so that a name is blank to
    /// both or to neither.
    [[nodiscard]] HString trimWhiteSpace() const;

    /// Like the standard one, but a start beyond the end gives the empty text.
    [[nodiscard]] HString substr(size_t pos = 0, size_t count = npos) const;

    /// A copy with the escapes that start with a backslash or a per cent sign decoded.
    [[nodiscard]] HString escape() const;

    // A token is a run of bytes that are not separators. The `take_` forms remove it.
    [[nodiscard]] HString first_token(std::string_view separators) const;
    [[nodiscard]] HString last_token(std::string_view separators) const;
    HString take_first_token(std::string_view separators);
    HString take_last_token(std::string_view separators);
    void to_tokens(std::vector<HString>& tokens, std::string_view separators) const;

    /// The number that the text starts with, or `fallback`.
    template <class T>
    T to(T fallback = T()) const {
        std::istringstream stream(*this);
        T value{};
        return stream >> value ? value : fallback;
    }
    /// The same for a whole number, without the cost of a stream: white space and a sign may come
    /// first, and one that does not fit gives `fallback`.
    template <std::signed_integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, signed char>) T to(T fallback = T())
    const { return toWhole(*this, fallback); }

    template <std::signed_integral T>
    static T toWhole(std::string_view text, T fallback) {
        const std::size_t start = text.find_first_not_of(kDefaulSpaces);
        if (start == std::string_view::npos) return fallback;

        text.remove_prefix(start);
        if (text.starts_with('+')) {
            text.remove_prefix(1);
            if (text.starts_with('-')) return fallback;
        }
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() ? value : fallback;
    }

    static void doLowerImpl(std::string& text);
    static void doUpperImpl(std::string& text);
    static void doReverseImpl(std::string& text);
    static void doTranslate(std::string& text, std::span<const uint8_t, 256> table);

private:
    template <class... Args>
    static std::array<FormatArg, sizeof...(Args)> pack(const Args&... arguments) {
        return {FormatArg(arguments)...};
    }
};

}  // namespace vh

template <>
struct std::hash<vh::HString> : std::hash<std::string> {};
