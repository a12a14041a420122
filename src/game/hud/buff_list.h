#pragma once

#include "game/hud/buff_data.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/lists/item_grid.h"

namespace vh {

class ImageMyLabelPair;

/// A buff's picture over the time that it has left.
class BuffItem : public MyWidgetLayer {
public:
    bool init();

    void setData(const BuffData& buff);
    void showPopDesc();

private:
    BuffData buff_;
    RefPtr<ImageMyLabelPair> pair_;
};

/// The strip of buffs under the top bar. It is only as wide as its buffs, and so leaves the touches
/// beside them to the scene.
class BuffList : public ItemGridBase {
public:
    /// Fills the rectangle `where` of the owner's layout.
    static BuffList* addTo(MyWidgetLayer& owner, std::string_view where);

    /// Cheap enough for every frame: cells are made anew only when the kinds change.
    void setData(std::vector<BuffData> buffs);

private:
    engine::Node* makeView() override { return engine::create<BuffItem>(); }
    void fillView(engine::Node& view, int index) override;

    std::vector<BuffData> buffs_;
    float fullWidth_ = 0;
};

}  // namespace vh
