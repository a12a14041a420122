#include "util/typed_printf.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "util/hstring.h"

namespace vh {
namespace {

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kSigned = "di";
constexpr std::string_view kUnsigned = "uxXo";
constexpr std::string_view kReal = "fFeEgGaA";
/// Wider than any text on screen: a pattern asking for more would only claim memory.
constexpr uint64_t kMaxField = 4096;

/// One "%..." conversion, taken apart.
struct Conversion {
    int position = 0;  // 1-based, from "n$"; 0 takes the next argument
    std::string flags;
    std::string width;  // digits, or "*" for an argument
    std::string precision;
    std::string length;
    char kind = 0;
};

std::string takeDigits(std::string_view& rest) {
    size_t count = 0;
    while (count < rest.size() && rest[count] >= '0' && rest[count] <= '9') ++count;
    std::string digits(rest.substr(0, count));
    rest.remove_prefix(count);
    return digits;
}

/// Reads a conversion after its "%"; the kind stays 0 when the pattern ends first.
Conversion parse(std::string_view& rest) {
    Conversion conversion;
    std::string_view probe = rest;
    const std::string position = takeDigits(probe);
    if (!position.empty() && !probe.empty() && probe.front() == '$') {
        conversion.position = std::stoi(position.substr(0, 6));
        rest = probe.substr(1);
    }
    while (!rest.empty() && kFlags.find(rest.front()) != std::string_view::npos) {
        conversion.flags += rest.front();
        rest.remove_prefix(1);
    }
    auto takeCount = [&rest]() -> std::string {
        if (rest.empty() || rest.front() != '*') return takeDigits(rest);
        rest.remove_prefix(1);
        return "*";
    };
    conversion.width = takeCount();
    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
        conversion.precision = "." + takeCount();
    }
    while (!rest.empty() &&
           std::string_view("hlLqjzt").find(rest.front()) != std::string_view::npos) {
        conversion.length += rest.front();
        rest.remove_prefix(1);
    }
    if (!rest.empty()) {
        conversion.kind = rest.front();
        rest.remove_prefix(1);
    }
    return conversion;
}

/// A width or precision ("12", "-3", ".5") beyond the limit.
bool isTooWide(std::string_view field) {
    uint64_t value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') continue;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > kMaxField) return true;
    }
    return false;
}

bool isNumber(const FormatArg& argument) {
    return !std::holds_alternative<std::string_view>(argument.value());
}

/// A real number as a whole one, saturated rather than undefined when it does not fit.
int64_t truncated(double real) {
    if (std::isnan(real)) return 0;
    if (real >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (real <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(real);
}

int64_t asSigned(const FormatArg::Value& value) {
    if (auto* real = std::get_if<double>(&value)) return truncated(*real);
    if (auto* wide = std::get_if<uint64_t>(&value)) return static_cast<int64_t>(*wide);
    if (auto* word = std::get_if<uint32_t>(&value)) return *word;
    if (auto* word = std::get_if<int32_t>(&value)) return *word;
    return std::get<int64_t>(value);
}

/// As printf reads a negative int for "%x": its own bits, 32 of them.
uint64_t asUnsigned(const FormatArg::Value& value) {
    if (auto* word = std::get_if<int32_t>(&value)) return static_cast<uint32_t>(*word);
    if (auto* wide = std::get_if<uint64_t>(&value)) return *wide;
    return static_cast<uint64_t>(asSigned(value));
}

double asReal(const FormatArg::Value& value) {
    if (auto* real = std::get_if<double>(&value)) return *real;
    if (auto* wide = std::get_if<uint64_t>(&value)) return static_cast<double>(*wide);
    if (auto* word = std::get_if<uint32_t>(&value)) return *word;
    return static_cast<double>(asSigned(value));
}

template <class T>
std::string print(const std::string& spec, T value) {
    const int size = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (size <= 0) return {};
    std::string text(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), spec.c_str(), value);
    text.pop_back();
    return text;
}

class Filler {
public:
    Filler(std::span<const FormatArg> arguments, std::string& problems)
        : arguments_(arguments), problems_(problems) {}

    std::string fill(Conversion conversion) {
        if (conversion.kind == 0) return complain("the pattern ends inside a conversion");
        if (conversion.width == "*" && !takeCount(conversion.width)) return {};
        if (conversion.precision == ".*" && !takeCount(conversion.precision, ".")) return {};

        const FormatArg* argument = take(conversion.position);
        if (!argument) return complain("an argument is missing");
        if (isTooWide(conversion.width) || isTooWide(conversion.precision)) {
            return complain("a field is wider than any text");
        }
        return render(conversion, argument->value());
    }

private:
    std::string render(const Conversion& conversion, const FormatArg::Value& value) {
        const char kind = conversion.kind;
        const std::string spec = "%" + conversion.flags + conversion.width + conversion.precision;
        const bool number = !std::holds_alternative<std::string_view>(value);

        if (kind == 's') {
            if (number) return complain("\"%s\" is given a number");
            return print(spec + "s", std::string(std::get<std::string_view>(value)).c_str());
        }
        if (!number) return complain(std::string("\"%") + kind + "\" is given a text");
        if (kSigned.find(kind) != std::string_view::npos) {
            return print(spec + "ll" + kind, static_cast<long long>(narrowed(conversion, value)));
        }
        if (kUnsigned.find(kind) != std::string_view::npos) {
            return print(spec + "ll" + kind,
                         static_cast<unsigned long long>(narrowedUnsigned(conversion, value)));
        }
        if (kReal.find(kind) != std::string_view::npos) return print(spec + kind, asReal(value));
        if (kind == 'c')
            return print(spec + "c", static_cast<int>(static_cast<unsigned char>(asSigned(value))));
        return complain(std::string("\"%") + kind + "\" is not a conversion that we fill");
    }

    /// "hh" and "h" cut an argument as printf does; other lengths are only the argument's own.
    static int64_t narrowed(const Conversion& conversion, const FormatArg::Value& value) {
        const int64_t whole = asSigned(value);
        if (conversion.length == "hh") return static_cast<signed char>(whole);
        if (conversion.length == "h") return static_cast<short>(whole);
        return whole;
    }
    static uint64_t narrowedUnsigned(const Conversion& conversion, const FormatArg::Value& value) {
        const uint64_t whole = asUnsigned(value);
        if (conversion.length == "hh") return static_cast<unsigned char>(whole);
        if (conversion.length == "h") return static_cast<unsigned short>(whole);
        return whole;
    }

    bool takeCount(std::string& field, const std::string& prefix = "") {
        const FormatArg* argument = take(0);
        if (!argument || !isNumber(*argument)) {
            complain("a \"*\" has no whole number");
            return false;
        }
        field = prefix + std::to_string(asSigned(argument->value()));
        return true;
    }

    const FormatArg* take(int position) {
        const size_t index = position > 0 ? static_cast<size_t>(position - 1) : next_++;
        return index < arguments_.size() ? &arguments_[index] : nullptr;
    }

    std::string complain(const std::string& problem) {
        if (!problems_.empty()) problems_ += "; ";
        problems_ += problem;
        return {};
    }

    std::span<const FormatArg> arguments_;
    std::string& problems_;
    size_t next_ = 0;
};

}  // namespace

std::string typedPrintf(std::string_view pattern, std::span<const FormatArg> arguments,
                        std::string& problems) {
    Filler filler(arguments, problems);
    std::string text;
    while (!pattern.empty()) {
        const size_t percent = pattern.find('%');
        text += pattern.substr(0, percent);
        if (percent == std::string_view::npos) break;

        pattern.remove_prefix(percent + 1);
        if (!pattern.empty() && pattern.front() == '%') {
            text += '%';
            pattern.remove_prefix(1);
            continue;
        }
        text += filler.fill(parse(pattern));
    }
    return text;
}

}  // namespace vh
