/*
 * Picks a bitmap font file by the player's language and builds labels with it. The font is looked
 * up when a label is initialised, so a label that exists keeps its font. `BmLabelNode` wraps such
 * a label and takes on its size.
 */
#include "ui/widgets/bm_label.h"

#include "assets/records/resource_data.h"
#include "assets/strings/localized_string.h"
#include "ui/layout/ui_helper.h"
#include "util/hstring.h"

namespace vh {
namespace {

// The code becomes a record name: "en" gives "font_en_hd", while "cnt_tw" shares "font_cnt_hd"
// with "cnt".
std::optional<std::string> findFontOf(std::string_view code) {
    const std::string name = HString::format("font_%s_hd", code == "cnt_tw" ? "cnt" : code);

    const ResourceData* record = ResourceData::GetResourceDataByNameAndType(name, "fnt");
    return record ? std::optional(record->filePath()) : std::nullopt;
}

}  // namespace

std::optional<std::string> findLanguageFont() {
    return findFontOf(LocalizedString::Instance()->getLanguageCode());
}

std::string getLanguageFont() {
    const auto font = findLanguageFont();
    // Without an English record either, the path is empty.
    return font ? *font : findFontOf("en").value_or("");
}

BmLabel* BmLabel::create(const std::string& text, float width, TextAlignment alignment) {
    return engine::create<BmLabel>(text, width, alignment);
}

bool BmLabel::init(const std::string& text, float width, TextAlignment alignment) {
    return BitmapLabel::init(text, getLanguageFont(), width, alignment);
}

BmLabelNode* BmLabelNode::create(const std::string& text) {
    return engine::create<BmLabelNode>(text);
}

bool BmLabelNode::init(const std::string& text) {
    label_ = BmLabel::create("");
    addChild(label_);

    setAnchorPoint(Anchor::kCenter);
    setCascadeOpacityEnabled(true);
    setString(text);
    return true;
}

void BmLabelNode::setString(const std::string& text) {
    label_->setString(text);
    // The size has to follow the new text before the label is centred in it.
    setContentSize(label_->getContentSize());
    UIHelper::setNodeToCenter(this, label_);
}

void BmLabelNode::setColor(engine::Color3 color) {
    Node::setColor(color);
    // The label is tinted directly, as only the opacity is set to cascade here.
    label_->setColor(color);
}

}  // namespace vh
