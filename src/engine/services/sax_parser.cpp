#include "engine/services/sax_parser.h"

#include <tinyxml2.h>

#include "engine/services/file_utils.h"
#include "util/log.h"

namespace engine {
namespace {

class EventSender : public tinyxml2::XMLVisitor {
public:
    explicit EventSender(SaxDelegate& delegate) : delegate_(delegate) {}

    bool VisitEnter(const tinyxml2::XMLElement& element,
                    const tinyxml2::XMLAttribute* attribute) override {
        XmlAttributes attributes;
        for (; attribute; attribute = attribute->Next()) {
            attributes.emplace_back(attribute->Name(), attribute->Value());
        }
        delegate_.startElement(element.Name(), attributes);
        return true;
    }

    bool VisitExit(const tinyxml2::XMLElement& element) override {
        delegate_.endElement(element.Name());
        return true;
    }

    bool Visit(const tinyxml2::XMLText& text) override {
        delegate_.textHandler(text.Value());
        return true;
    }

private:
    SaxDelegate& delegate_;
};

}  // namespace

bool parseXml(std::string_view text, SaxDelegate& delegate) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        vh::logError("malformed XML: %s", document.ErrorStr());
        return false;
    }

    EventSender sender(delegate);
    return document.Accept(&sender);
}

bool parseXmlFile(const std::string& name, SaxDelegate& delegate) {
    const auto text = FileUtils::instance().readFile(name);
    if (!text) {
        vh::logError("missing XML file %s", name.c_str());
        return false;
    }
    return parseXml(*text, delegate);
}

}  // namespace engine
