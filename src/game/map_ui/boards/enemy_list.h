#pragma once

#include <vector>

#include "game/map/model/enemy_item_data.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/lists/item_grid.h"

namespace vh {

/// The layout "enemyItem": a picture in "avatar" above a line in "description".
class PortraitCell : public MyWidgetLayer {
public:
    bool init();

protected:
    /// Stretches the picture over "avatar".
    void showPicture(const ImageData* picture);
    void showPortrait(const ClassType* type);
    /// To the size that it has in a strip.
    void shrink();

    engine::Sprite* picture_ = nullptr;
};

/// One hero or troop of an enemy.
class EnemyItem : public PortraitCell {
public:
    bool init();
    void setData(const EnemyItemData& entry);

private:
    engine::TtfLabel* label_ = nullptr;
};

/// An enemy's army, as a strip that scrolls sideways.
class EnemyList : public ItemGridBase {
public:
    /// Fills the rectangle `where` of the owner's layout.
    static EnemyList* addTo(MyWidgetLayer& owner, std::string_view where);

    void setData(std::vector<EnemyItemData> entries);

private:
    Node* makeView() override { return engine::create<EnemyItem>(); }
    void fillView(Node& view, int index) override;

    std::vector<EnemyItemData> entries_;
};

}  // namespace vh
