#pragma once

#include "ui/layout/my_widget_layer.h"

namespace engine {
class SpriteFrame;
}

namespace vh {

/// A speaker's portrait, with the name on a ribbon below it.
class HeroAvater : public MyWidgetLayer {
public:
    static HeroAvater* create() { return engine::create<HeroAvater>(); }
    bool init();

    void setIcon(engine::SpriteFrame* frame);
    void setString(const std::string& name);

    /// The board with the portrait in it.
    engine::Node* getAvatter() const { return board_; }

private:
    RefPtr<engine::Node> board_;
    RefPtr<engine::Sprite> portrait_;
    RefPtr<engine::TtfLabel> name_;
};

}  // namespace vh
