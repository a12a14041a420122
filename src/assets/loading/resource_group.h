#pragma once

#include <string_view>
#include <vector>

#include "assets/loading/resource_unit.h"

namespace vh {

/// The units that one scene needs. It loads them in order and reports a smoothed progress.
class ResourceGroup : public Trackable {
public:
    /// False when a unit of that name is there already.
    bool addUnit(ResourceUnit* unit);
    void removeUnit(std::string_view name);
    void removeUnit(const ResourceUnit& unit) { removeUnit(unit.uniqName()); }
    ResourceUnit* findUnit(std::string_view name) const;

    float getTotalCost() const { return totalCost_; }

    void syncLoad();
    void asyncLoad();
    /// Starts reading and deciphering the pictures and sheets that are not loaded yet on other
    /// threads, which `asyncLoad` then goes on with. The last group to read ahead is the one.
    void readAhead();
    bool isEnd() const { return index_ >= std::ssize(units_); }

    /// From 0 to 1; call it once a frame. It runs on at the average speed so far, but never past
    /// the end of the unit being loaded.
    float loadingProcess(float dt);

    /// Unloads the assets; the units stay, so the group can be loaded again.
    void resycle();

private:
    struct Entry {
        std::string name;
        RefPtr<ResourceUnit> unit;
    };

    void startUnit();
    /// Stops the threads that read the pictures and sheets ahead, once all are loaded.
    void stopReadingAhead();
    void loadingCallBack(ResourceUnit* unit);

    std::vector<Entry> units_;
    float totalCost_ = 0;

    /// Held apart, so that it completes even if it is removed meanwhile.
    RefPtr<ResourceUnit> loadingUnit_;
    int index_ = -1;
    float loadedCost_ = 0;
    float currentCost_ = 0;
    float shownProgress_ = 0;
    float speed_ = 0;
    float elapsed_ = 0;
};

}  // namespace vh
