#pragma once

#include <map>
#include <string_view>

#include "util/hstring.h"

namespace vh {

/// A table read from "key = value" lines. The first value of a key wins, across files too.
class SimpleConfig {
public:
    static constexpr char comment_char = '#';

    virtual ~SimpleConfig() = default;

    /// Adds the entries of a file; false when it cannot be read.
    bool open(const std::string& name);
    void parseLine(const HString& line);

    /// The full path of the file opened last.
    const HString& getPath() const { return path_; }

    /// Empty when the key is missing.
    HString getValue(std::string_view key) const;

    /// 0 when the key is missing or its value is not a number.
    template <class T>
    T valueBy(std::string_view key) const {
        return getValue(key).to<T>();
    }

protected:
    /// Where a name is to be found. This floor knows no search paths, so here a name is a path.
    virtual std::string fullPathOf(const std::string& name) const { return name; }

private:
    HString path_;
    std::map<std::string, HString, std::less<>> entries_;
};

}  // namespace vh
