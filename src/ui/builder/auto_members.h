#pragma once

#include <string>
#include <string_view>

#include "engine/sprites/sprite.h"
#include "engine/text/label.h"
#include "ui/builder/auto_parse_data.h"
#include "ui/builder/auto_widgets.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/widgets/scale_button.h"

namespace vh {

/// A screen's way to the nodes that its builder document names. A name that the document lacks, or
/// gives to another kind of node, logs an error and yields a node that is not shown.
class AutoMembers {
public:
    /// Never null.
    template <class T = engine::Node>
    T* member(std::string_view name) const {
        if (T* node = findMember<T>(name)) return node;

        reportMissing(name);
        return engine::create<
            std::conditional_t<std::is_same_v<T, engine::Label>, AutoLabelTTF, T>>();
    }

    /// For a node that only some documents have.
    template <class T = engine::Node>
    T* findMember(std::string_view name) const {
        const auto found = members_.find(name);
        return found == members_.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

    // Each gives the node that it changed.

    /// For a label of either kind.
    engine::Label* setText(std::string_view name, const std::string& text);
    engine::Sprite* setImage(std::string_view name, const ImageData& image);
    engine::Node* setShown(std::string_view name, bool shown);
    ScaleButton* bindButton(std::string_view name, engine::MenuItem::Handler handler);

protected:
    /// Builds the document for `owner`, and lists its named containers in `widgets`.
    WidgetLayout* build(MyWidgetLayer& owner, const ResourceData& document, WidgetMap& widgets);
    WidgetLayout* build(MyWidgetLayer& owner, std::string_view recordName, WidgetMap& widgets);

    /// The document's "closeBtn", now calling the handler; null if it has none.
    ScaleButton* bindCloseButton(engine::MenuItem::Handler handler);

    MemberMap members_;

private:
    static void reportMissing(std::string_view name);
};

/// A kind of widget layer whose layout is a builder document. The document's containers serve as
/// the rectangles of `widget`, `place`, `addLabel` and the like.
template <class Base>
class AutoLayer : public Base, public AutoMembers {
protected:
    /// By record, or by its key in `ResoureManage`. Null, with an error in the log, if there is no
    /// such document.
    WidgetLayout* loadDocument(const ResourceData& document) {
        return build(*this, document, this->widgets_);
    }
    WidgetLayout* loadDocument(std::string_view recordName) {
        return build(*this, recordName, this->widgets_);
    }
};

}  // namespace vh
