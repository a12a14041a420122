#pragma once

#include <memory>

#include "game/hud/my_camp_dialog.h"

namespace vh {

class HeroDetailedInfoItem;
class HeroInfoData;

/// Another player's hero, as the server described him: what he wears, his spells and his army.
class HeroViewerDialog : public MyCampDialog {
public:
    static HeroViewerDialog* create(std::shared_ptr<HeroInfoData> viewed) {
        return engine::create<HeroViewerDialog>(std::move(viewed));
    }
    bool init(std::shared_ptr<HeroInfoData> viewed);

    HeroDetailedInfoItem* getItem() const { return item_; }

    void toNormal() override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    std::string getTitleText() const override;
    WidgetLayout* createRootWidget() override;

private:
    std::shared_ptr<HeroInfoData> viewed_;
    RefPtr<HeroDetailedInfoItem> item_;
};

}  // namespace vh
