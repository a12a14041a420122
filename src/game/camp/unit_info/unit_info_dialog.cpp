#include "game/camp/unit_info/unit_info_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "engine/sprites/nine_slice.h"
#include "game/camp/unit_info/troop_card.h"
#include "game/camp/unit_info/unit_descr_control.h"
#include "game/camp/unit_info/unit_figure.h"
#include "game/camp/unit_info/unit_info_panel.h"
#include "ui/widgets/image_number_pair.h"

namespace vh {
namespace {

constexpr int kOverDialogsZ = 1100;

}  // namespace

bool UnitInfoDialog::init(const ClassType* unitClass, const std::string& colorKey) {
    if (!unitClass || !CloseButtonDialog::init()) return false;

    setTouchPriority(kDialogTouchPriority - 1);
    setZOrder(kOverDialogsZ);
    setTag(kTag);

    // Centred in its place, not 20 to the right: our panel fills its column, and would touch the
    // board's edge.
    panel_ = UnitInfoPanel::create();
    UIHelper::addNodeToCenter(widget("unit_panel"), panel_, 0, false);
    getInputLayerGroup()->addInputLayer(panel_->getInputLayer());
    panel_->setClassType(unitClass);
    panel_->syncData();

    description_ = UnitDescrControl::addTo(*this, "unitPanel");
    description_->setData(unitClass);

    UIHelper::setBackground(widget("stage"), "ui_troop_stage", {18, 18, 1, 84});
    // Our stage is a picture frame: the figure stands in its middle on the grass, not 20 to the
    // right and 17 up, and the badge lies 10 in from the stage's corner (the layout's "level").
    standFigure(createUnitFigure(unitClass, colorKey), widget("image"),
                widget("image")->getHeight());
    place("level", createUnitLevelBadge())->setString(std::to_string(panel_->getLevel()));
    return true;
}

void UnitInfoDialog::setContentBackground() {
    setContentBg(UIHelper::setBackground(getRootWidget(), image_spell_jumpboard9, {30, 30, 1, 1}));
}

const ClassType* UnitInfoDialog::getClassType() const {
    return panel_->getClassType();
}

}  // namespace vh
