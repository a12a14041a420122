/*
 * Declares a dialog that keeps its own copy of one building's data, with activeRow_ deciding which
 * topic is lit and explained.
 */
#pragma once

#include "game/camp/info/camp_info_data.h"
#include "game/hud/my_camp_dialog.h"

namespace vh {

class AnimItem;
class CampInfoBtnItem;
class ItemGridBase;
class ScrollLabel;
class Skeleton;

/// Shows a building at work, and explains one at a time the things that it does.
class CampInfoDialog : public MyCampDialog {
public:
    CampInfoDialog();
    ~CampInfoDialog() override;
    bool init(CampInfoType type);

    void showDescrip(int row);
    void update(float dt) override;

private:
    WidgetLayout* createRootWidget() override;
    std::string getTitleText() const override;

    void setSkeleton(CampInfoType type);
    Skeleton* addFigure(const ResourceData& record, const char* state, engine::Vec2 position,
                        float scale);
    void addLists();
    void fillRow(CampInfoBtnItem& item, int row);
    void onRowTapped(int row);

    CampInfoDataManager::CampInfoData info_;
    // Index into info_.topics. Change it through showDescrip, which also updates the texts and the
    // rows.
    int activeRow_ = 0;

    // Stays null when the data has no skeleton, and figures_ is then empty.
    RefPtr<engine::Node> stage_;
    std::vector<RefPtr<AnimItem>> figures_;
    RefPtr<MyLabel> topicTitle_;
    RefPtr<ItemGridBase> topics_;
    RefPtr<ScrollLabel> description_;
};

}  // namespace vh
