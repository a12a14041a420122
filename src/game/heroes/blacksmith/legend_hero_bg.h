#pragma once

#include "game/player/model/packs/equip_pack_data.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class CampUnit;
class ClassType;
class PlayerName;

/// The hero standing on a stage with his name above him, dressed in his own equipment, in a
/// legend suit that the player may own, or in what another player's hero wears.
class LegendHeroBg : public MyWidgetLayer {
public:
    /// Null is the player's own class.
    static LegendHeroBg* create(const ClassType* heroClass = nullptr) {
        return engine::create<LegendHeroBg>(heroClass);
    }
    bool init(const ClassType* heroClass);

    /// True dresses him in the suit's parts from the legend pack, false in his own equipment.
    void setData(bool inSuit, int suitId);
    /// Another player's hero. The stage is lit only for a whole suit.
    void setDataOther(const EquipPackData::Slots& worn, const std::string& name,
                      const std::string& country);
    void viewSuit(int suitId);
    void setFinalDailyReward(const std::string& text);

    /// A tap on the figure makes him answer.
    bool hitTest(engine::Vec2 point) override;
    void update(float dt) override;

    CampUnit* getFigure() const { return figure_; }
    bool isStageLit() const;

private:
    void addFigure();
    void addName();
    void dress(const EquipPackData::Slots& parts);
    EquipPackData::Slots suitParts(int suitId) const;

    const ClassType* heroClass_;
    RefPtr<CampUnit> figure_;
    RefPtr<engine::Sprite> stage_;
    RefPtr<engine::Sprite> titleBar_;
    RefPtr<PlayerName> name_;
    RefPtr<MyLabel> finalReward_;
    RefPtr<engine::TtfLabel> clickView_;
};

}  // namespace vh
