#pragma once

#include <string>

#include "ui/lists/base_scroll_view.h"

namespace engine {
class TtfLabel;
}

namespace vh {

/// A title with a subtitle beside it, over a body text. It is as high as these need.
class DescrItem : public engine::Layer {
public:
    static DescrItem* create(engine::Size size) { return engine::create<DescrItem>(size); }
    bool init(engine::Size size);

    /// `left` and `right` make up the subtitle; the colour is the title's.
    void showDescr(const std::string& title, const std::string& left, const std::string& right,
                   const std::string& body, engine::Color3 color);

private:
    RefPtr<engine::TtfLabel> title_;
    RefPtr<engine::TtfLabel> subtitle_;
    RefPtr<engine::TtfLabel> body_;
};

/// A `DescrItem` that scrolls when it is too long for its window.
class DescrPanel : public BaseScrollView {
public:
    /// At the size of the shared widget "descri_view".
    bool init();
    bool init(engine::Size viewSize);

    void showDescr(const std::string& title, const std::string& left, const std::string& right,
                   const std::string& body, engine::Color3 color);

private:
    RefPtr<DescrItem> item_;
};

}  // namespace vh
