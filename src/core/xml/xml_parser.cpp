/*
 * Fills a string table from parser events: startElement remembers the name attribute of a string
 * element, and textHandler stores the text that follows under it. Each init empties the table
 * first, so a parser can be used again.
 */
#include "core/xml/xml_parser.h"

#include <algorithm>

#include "util/log.h"

namespace vh {

XMLParser* XMLParser::parseWithFile(const std::string& path) {
    auto* parser = engine::create<XMLParser>();
    return parser->initWithFile(path) ? parser : nullptr;
}

XMLParser* XMLParser::parseWithString(const std::string& text) {
    auto* parser = engine::create<XMLParser>();
    return parser->initWithString(text) ? parser : nullptr;
}

bool XMLParser::initWithFile(const std::string& path) {
    strings_.clear();
    return engine::parseXmlFile(path, *this);
}

bool XMLParser::initWithString(const std::string& text) {
    strings_.clear();
    return engine::parseXml(text, *this);
}

const std::string* XMLParser::getString(const std::string& key) const {
    const auto found = strings_.find(key);
    // Points into the table, so the next init makes it invalid.
    return found == strings_.end() ? nullptr : &found->second;
}

void XMLParser::startElement(const std::string& name, const engine::XmlAttributes& attributes) {
    logInfo("start=%s", name.c_str());
    if (name != "string") return;

    const auto key =
        std::ranges::find(attributes, "name", &engine::XmlAttributes::value_type::first);
    if (key != attributes.end()) key_ = key->second;
}

void XMLParser::endElement(const std::string& name) {
    logInfo("end=%s", name.c_str());
}

void XMLParser::textHandler(const std::string& text) {
    // key_ outlives its element, so the line break and indentation before the next tag would
    // otherwise overwrite the text just stored.
    if (text.find_first_not_of(" \t\n") == text.npos) return;

    logInfo("key=%s value=%s", key_.c_str(), text.c_str());
    strings_[key_] = text;
}

}  // namespace vh
