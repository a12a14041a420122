#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

/// A framed picture with a count in its corner: what a barrack or a shop has to offer.
class MapGridItem : public MyWidgetLayer {
public:
    bool init();

    engine::Sprite* getContentIcon() const { return icon_; }
    void setContentIcon(const ImageData* picture);

    void setNum(int count);
    void showNum(bool shown) { widget("level")->setVisible(shown); }

protected:
    void setBoard(const ImageData& picture);

private:
    engine::Sprite* board_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    MyNumber* count_ = nullptr;
};

}  // namespace vh
