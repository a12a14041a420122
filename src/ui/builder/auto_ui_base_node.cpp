/*
 * Makes a layer from a document: `init` has to succeed first, then the document's root becomes the
 * layout, and if either is missing the result is false.
 */
#include "ui/builder/auto_ui_base_node.h"

namespace vh {

bool AutoUiBaseNode::init() {
    if (!MyWidgetLayer::init()) return false;

    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
    return true;
}

bool AutoUiBaseNode::initWithDocument(const ResourceData& document) {
    return init() && adoptRoot(loadDocument(document));
}

bool AutoUiBaseNode::initWithDocument(std::string_view recordName) {
    return init() && adoptRoot(loadDocument(recordName));
}

bool AutoUiBaseNode::adoptRoot(WidgetLayout* root) {
    if (root) setRootLayout(root, true);
    return root != nullptr;
}

}  // namespace vh
