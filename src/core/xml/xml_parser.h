#pragma once

#include <map>
#include <string>

#include "engine/base/ref.h"
#include "engine/services/sax_parser.h"

namespace vh {

/// A table of `<string name="key">text</string>` elements. Of two with one name, the later counts.
class XMLParser : public engine::Ref, private engine::SaxDelegate {
public:
    /// Null when the document is missing or malformed.
    static XMLParser* parseWithFile(const std::string& path);
    static XMLParser* parseWithString(const std::string& text);

    bool initWithFile(const std::string& path);
    bool initWithString(const std::string& text);

    /// Null for an unknown key.
    const std::string* getString(const std::string& key) const;

private:
    void startElement(const std::string& name, const engine::XmlAttributes& attributes) override;
    void endElement(const std::string& name) override;
    void textHandler(const std::string& text) override;

    std::map<std::string, std::string> strings_;
    std::string key_;
};

}  // namespace vh
