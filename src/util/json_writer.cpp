// The writing half of JsonUtil. The library's writers cannot give reals the form that the server
// and stored documents have, and they escape UTF-8.

#include <algorithm>
#include <cmath>

#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

constexpr size_t kIndentWidth = 3;
// Counts the bytes of the array's own text, without the indentation or the member name before it.
constexpr size_t kRightMargin = 74;

/// Four decimals, with trailing zeros cut back to one.
std::string realText(double real) {
    if (!std::isfinite(real)) return "null";

    std::string text = HString::format("%.4f", real);
    // In "2.0000" the last character other than 0 is the point at index 1, so 3 characters stay:
    // "2.0". "1.5000" becomes "1.50". The minimum keeps "0.1235" from being padded with a null
    // character.
    text.resize(std::min(text.size(), text.find_last_not_of('0') + 2));
    return text;
}

std::string quote(std::string_view text) {
    // Both strings run in parallel: the line feed at index 4 here is written with the letter n at
    // index 4 of `kLetters`.
    constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
    constexpr std::string_view kLetters = "\"\\bfnrt";

    std::string result = "\"";
    for (const char byte : text) {
        if (const size_t special = kSpecial.find(byte); special != std::string_view::npos) {
            result += {'\\', kLetters[special]};
        } else if (static_cast<uint8_t>(byte) < ' ') {
            result += HString::format("\\u%04X", byte);
        } else {
            result += byte;
        }
    }
    return result + '"';
}

// The size of a scalar or a string is 0, so just non-empty arrays and objects pass.
bool hasChildren(const Json::Value& value) {
    return value.size() > 0;
}

// Expects a value without children: an array or object is written as empty whatever it holds.
// Integers and booleans take the default case.
std::string leafText(const Json::Value& value) {
    switch (value.type()) {
        case Json::nullValue: return "null";
        case Json::realValue: return realText(value.asDouble());
        case Json::stringValue: return quote(value.asString());
        case Json::arrayValue: return "[]";
        case Json::objectValue: return "{}";
        default: return value.asString();
    }
}

/// "[ 1, 2 ]" for an array of leaves that fits on a line.
std::optional<std::string> shortArrayText(const Json::Value& array) {
    if (!array.isArray()) return std::nullopt;

    std::string text = "[";
    for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
        if (hasChildren(array[i])) return std::nullopt;
        text += (i == 0 ? " " : ", ") + leafText(array[i]);
        // The 2 stands for the closing " ]", so the longest accepted line has 73 bytes. Testing
        // inside the loop gives up early on long arrays.
        if (text.size() + 2 >= kRightMargin) return std::nullopt;
    }
    return text + " ]";
}

// Appends a value tree to one string by recursion, with `depth_` counting the open brackets.
// Styled, {"a":[1,2]} puts "a" : [ 1, 2 ] on a line of its own, indented by three spaces;
// otherwise it stays on one line.
class Writer {
public:
    explicit Writer(bool styled) : styled_(styled) {}

    // Moves the text out, so a writer serves for one document; the && makes callers use a
    // temporary or an explicit move.
    std::string document(const Json::Value& root) && {
        write(root);
        return std::move(text_) + '\n';
    }

private:
    void write(const Json::Value& value) {
        // Empty containers must be caught first, or `shortArrayText` would turn [] into "[ ]".
        if (!hasChildren(value)) {
            text_ += leafText(value);
        } else if (const auto line = styled_ ? shortArrayText(value) : std::nullopt) {
            text_ += *line;
        } else if (value.isArray()) {
            writeArray(value);
        } else {
            writeObject(value);
        }
    }

    void writeArray(const Json::Value& array) {
        open('[');

        // By index, because iterators skip the gaps of an array that was filled out of order.
        for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
            startChild(i == 0);
            write(array[i]);
        }
        close(']');
    }

    void writeObject(const Json::Value& object) {
        open('{');
        for (auto member = object.begin(); member != object.end(); ++member) {
            startChild(member == object.begin());
            text_ += quote(member.name()) + (styled_ ? " : " : ":");
            write(*member);
        }
        close('}');
    }

    void open(char bracket) {
        text_ += bracket;
        ++depth_;
    }

    void close(char bracket) {
        // Lowered before the line break, so that the closing bracket lines up with the line that
        // opened it.
        --depth_;
        breakLine();
        text_ += bracket;
    }

    void startChild(bool first) {
        if (!first) text_ += ',';
        breakLine();
    }

    void breakLine() {
        if (styled_) text_.append("\n").append(depth_ * kIndentWidth, ' ');
    }

    bool styled_;
    size_t depth_ = 0;
    std::string text_;
};

}  // namespace

std::string JsonUtil::toStyledString(const Json::Value& value) {
    return Writer(true).document(value);
}

std::string JsonUtil::toFastString(const Json::Value& value) {
    return Writer(false).document(value);
}

}  // namespace vh
