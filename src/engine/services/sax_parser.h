#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Names and values, in the order of the document.
using XmlAttributes = std::vector<std::pair<std::string, std::string>>;

/// Receives an XML document as a stream of events.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;

    virtual void startElement(const std::string& name, const XmlAttributes& attributes) = 0;
    virtual void endElement(const std::string& name) = 0;
    virtual void textHandler(const std::string& text) = 0;
};

/// A missing or malformed document is logged and gives false, with no event sent.
bool parseXml(std::string_view text, SaxDelegate& delegate);
bool parseXmlFile(const std::string& name, SaxDelegate& delegate);

}  // namespace engine
