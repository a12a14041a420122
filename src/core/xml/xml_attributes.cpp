/*
 * Wraps tinyxml2's attribute getters so that reads have plain defaults, and adds two small helpers
 * for walking and splitting.
 */
#include "core/xml/xml_attributes.h"

#include <tinyxml2.h>

#include "util/string_util.h"

namespace vh::framework {

bool Query_Bool_XmlAttribute(const tinyxml2::XMLElement& element, const char* name) {
    // With a second argument, tinyxml2 returns the attribute only if its value matches.
    return element.Attribute(name, "True") != nullptr;
}

int Query_Int_XmlAttribute(const tinyxml2::XMLElement& element, const char* name) {
    return element.IntAttribute(name);
}

float Query_Float_XmlAttribute(const tinyxml2::XMLElement& element, const char* name) {
    return static_cast<float>(element.DoubleAttribute(name));
}

const char* Query_String_XmlAttribute(const tinyxml2::XMLElement& element, const char* name) {
    // The text belongs to the document and must not be used after it is gone.
    return element.Attribute(name);
}

const tinyxml2::XMLNode* MoveToStartTag(const tinyxml2::XMLNode& node) {
    return node.NextSibling();
}

void Split_String(std::string_view text, std::string_view separators,
                  std::vector<std::string>& out) {
    // Earlier contents of out stay in place.
    for (std::string& piece : StringUtil::split(text, separators)) out.push_back(std::move(piece));
}

}  // namespace vh::framework
