#pragma once

#include <string>

#include "ui/lists/base_scroll_view.h"

namespace engine {
class TtfLabel;
}

namespace vh {

class ClassType;
class MyWidgetLayer;

/// A title right above a text. It is as high as the two.
class UnitDescrItem : public engine::Node {
public:
    bool init(float width);
    void setData(const std::string& title, const std::string& text);

private:
    RefPtr<engine::TtfLabel> title_;
    RefPtr<engine::TtfLabel> body_;
};

/// What there is to read about a troop class. It scrolls when that is too long for its window.
class UnitDescrControl : public BaseScrollView {
public:
    static UnitDescrControl* create(engine::Size size);
    /// Fills a rectangle of the owner's layout, and gets its touches from the owner.
    static UnitDescrControl* addTo(MyWidgetLayer& owner, std::string_view where);
    bool init(engine::Size size);

    void setData(const ClassType* unitClass);
    void setData(const std::string& name, const std::string& descr, const std::string& spell,
                 const std::string& tips);
    void setData(const std::string& title, const std::string& text);

private:
    RefPtr<UnitDescrItem> item_;
};

}  // namespace vh
