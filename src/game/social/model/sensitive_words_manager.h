#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vh {

/// The words that players may not type.
class SensitiveWordsManager {
public:
    static SensitiveWordsManager* Instance();

    /// Loads the package's list, once.
    void initWordData();
    /// Adds the keys of a text in the form of a string table.
    void addWords(std::string_view table);

    /// Case matters.
    bool containSenetive(std::string_view text) const;

private:
    std::vector<std::string> words_;
};

}  // namespace vh
