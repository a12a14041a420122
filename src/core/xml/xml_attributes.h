#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLElement;
class XMLNode;
}  // namespace tinyxml2

/// Typed reads of XML attributes. One that is missing or not a number reads as false, 0 or null.
namespace vh::framework {

/// Only "True", spelt exactly so, is true.
bool Query_Bool_XmlAttribute(const tinyxml2::XMLElement& element, const char* name);
int Query_Int_XmlAttribute(const tinyxml2::XMLElement& element, const char* name);
float Query_Float_XmlAttribute(const tinyxml2::XMLElement& element, const char* name);
const char* Query_String_XmlAttribute(const tinyxml2::XMLElement& element, const char* name);

/// The next sibling, or null.
const tinyxml2::XMLNode* MoveToStartTag(const tinyxml2::XMLNode& node);

/// Appends the pieces that `StringUtil::split` gives.
void Split_String(std::string_view text, std::string_view separators,
                  std::vector<std::string>& out);

}  // namespace vh::framework
