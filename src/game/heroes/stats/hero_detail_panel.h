#pragma once

#include <utility>
#include <vector>

#include "config/attr_map.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/lists/list_view.h"

namespace engine {
class TtfLabel;
}

namespace vh {

class LengendPackData;
class ScaleButton;

/// One of the hero's finer numbers, and the change that a candidate piece would make to it.
struct HeroDetailData {
    int id = 0;
    float value = 0;
    float change = 0;
};

/// A row of the hero's finer numbers: the name, the value and the change. A tap explains it.
class HeroDetailItem : public MyWidgetLayer {
public:
    static HeroDetailItem* create() { return engine::create<HeroDetailItem>(); }
    bool init();

    /// The name of the attribute and its value as text, the unit that the name's pattern gives
    /// moved from the name to the value.
    static void getNameValue(std::pair<int, float> attr, std::string& name, std::string& value);

    void setData(const HeroDetailData& data);
    const HeroDetailData& getData() const { return data_; }
    void showPopDesc();

    MyNumber* getValueLabel() const { return value_; }
    MyNumber* getPreviewLabel() const { return preview_; }

private:
    HeroDetailData data_;
    RefPtr<engine::TtfLabel> name_;
    RefPtr<MyNumber> value_;
    RefPtr<MyNumber> preview_;
};

/// The rows of the panel, in a scrolling list.
class HeroDetailList : public engine::Ref, public ListViewDataSource, public ListViewDelegate {
public:
    static HeroDetailList* create(engine::Size size) {
        return engine::create<HeroDetailList>(size);
    }
    bool init(engine::Size size);

    void setData(std::vector<HeroDetailData> rows);
    const std::vector<HeroDetailData>& getData() const { return rows_; }
    ListView* getListView() const { return view_; }

    int numberOfCellsInTableView(engine::TableView*) override { return std::ssize(rows_); }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return rowSize_; }
    engine::Node* createCellView(int row) override;
    void updateGridViewCellAtIndex(ListView* list, engine::Node* view, int row) override;
    void listViewCellTouchUp(ListView* list, engine::Node* view,
                             const engine::Touch& touch) override;

private:
    std::vector<HeroDetailData> rows_;
    engine::Size rowSize_;
    RefPtr<ListView> view_;
};

/// The hero's finer numbers (resistances, critical strikes, poison, auras...) from the class at a
/// level, what is worn and the suits it completes, largest first, with what a candidate piece would
/// change. Its info button goes back to the owner's main numbers.
class HeroDetailPanel : public MyWidgetLayer {
public:
    using Slots = EquipPackData::Slots;
    using EquipPtr = EquipPackData::EquipPtr;
    /// The attributes shown, in the order that the rows are built.
    static const std::vector<int>& shownAttributes();

    static HeroDetailPanel* create(engine::Size size) {
        return engine::create<HeroDetailPanel>(size);
    }
    bool init(engine::Size size);

    InputLayer* getInputLayer() const { return inputLayer_; }
    HeroDetailList* getList() const { return list_.get(); }
    ScaleButton* getInfoButton() const { return infoButton_; }
    const std::vector<HeroDetailData>& getRows() const { return rows_; }

    // An empty `onInfo` keeps the info button's handler.

    void setData(Handler onInfo, const ClassType* heroClass, int level, const Slots& worn);
    /// Refreshes only while the panel is shown.
    void setDataWithPreView(Handler onInfo, const ClassType* heroClass, int level,
                            const Slots& worn, const EquipPtr& candidate);
    /// What the whole suit would give at the highest level; the suit's pieces are left as they
    /// were.
    void setDataWithLegendEquipData(Handler onInfo, const ClassType* heroClass, int level,
                                    const LengendPackData* legends, int suitId);
    void refalshList(const ClassType* heroClass, int level, const Slots& worn,
                     const EquipPtr& candidate);
    /// Every attribute, starting from the class's own numbers. A candidate takes its slot.
    static void computeAttriProperties(const ClassType* heroClass, int level, const Slots& worn,
                                       AttrMap& attrs, const EquipPtr& candidate = nullptr);
    void clearData();

    /// Only while the panel and its parent are shown.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    bool isShown() const;
    void setInfoHandler(Handler onInfo);

    RefPtr<HeroDetailList> list_;
    RefPtr<ScaleButton> infoButton_;
    std::vector<HeroDetailData> rows_;
    RefPtr<InputLayer> inputLayer_;
};

/// Larger values first.
bool sortByValue(const HeroDetailData& a, const HeroDetailData& b);

}  // namespace vh
