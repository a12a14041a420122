#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/camp/folk/render_unit_out.h"

namespace vh {

/// Keeps the soldiers who are crossing the camp, and knows the places around the fire.
class UnitOutManager {
public:
    using BeginPos = RenderUnitOut::BeginPos;

    static UnitOutManager* Instance();

    /// "hero", "fire", "flag" or "unit_1" to "unit_9", from a page's corner.
    engine::Vec2 getPosition(const std::string& name) const;

    /// A new walker, who may carry coins. He has not set off yet.
    RenderUnitOut& addUnitOut(CampGround& ground, const ClassType* type, BeginPos beginPos);
    int getUnitOutCount() const { return static_cast<int>(walkers_.size()); }
    /// Null when nobody started there.
    RenderUnitOut* getLatestUnitOut(BeginPos beginPos) const;
    /// Sends off the one who waits behind a gate that has opened.
    void startLatestUnitOut(BeginPos beginPos);

    /// Those who arrive leave the list.
    void update(float dt);
    void reset() { walkers_.clear(); }

private:
    UnitOutManager();

    std::vector<std::unique_ptr<RenderUnitOut>> walkers_;
    std::map<std::string, engine::Vec2> positions_;
};

}  // namespace vh
