#pragma once

#include "ui/builder/auto_members.h"

namespace vh {

/// The base of the panels and list items that are made from a builder document.
class AutoUiBaseNode : public AutoLayer<MyWidgetLayer> {
public:
    bool init();

protected:
    /// `init`, with the document as the layout. False if there is none.
    bool initWithDocument(const ResourceData& document);
    bool initWithDocument(std::string_view recordName);

private:
    bool adoptRoot(WidgetLayout* root);
};

}  // namespace vh
