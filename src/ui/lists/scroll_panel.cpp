/*
 * Shows one node at a time in a scroll view and keeps it in `content_`, so that the next `show`
 * can take it out.
 */
#include "ui/lists/scroll_panel.h"

#include <algorithm>

#include "ui/layout/ui_helper.h"

namespace vh {

bool ScrollPanel::init(engine::Size viewSize) {
    initWithViewSize(viewSize);
    setScrolledEnable(false);
    setSuperClassType(SUPERCLASSTYPE::Scroll);
    return true;
}

void ScrollPanel::show(engine::Node* content) {
    if (content_) content_->removeFromParent();
    content_ = content;

    // A node 150 high in a window of 400 gets a content height of 400, and so sits at the window's
    // top.
    showContentOfHeight(std::max(content->getHeight(), getViewSize().height));
    UIHelper::addNodeAt(getContainer(), content, Anchor::kTop);
}

}  // namespace vh
