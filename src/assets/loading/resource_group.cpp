/*
 * Loads a set of uniquely named units one after another and estimates the progress from their
 * costs. asyncLoad starts the first unit, and each callback books the finished unit's cost and
 * starts the next, until the end also stops the reading ahead. index_ marks the unit in progress,
 * so a removal during a load has to keep it right. loadingProcess takes the time of each frame and
 * guesses how far the present unit has come.
 */
#include "assets/loading/resource_group.h"

#include <algorithm>

#include "engine/render/texture_cache.h"
#include "engine/services/plist.h"

namespace vh {

bool ResourceGroup::addUnit(ResourceUnit* unit) {
    std::string name = unit->uniqName();
    if (findUnit(name)) return false;

    units_.push_back({std::move(name), unit});
    totalCost_ += unit->getCost();
    return true;
}

// With A, B and C in the list and B loading at index 1, removing A or B sets the index to 0, and
// the callback's increment then leads to C.
void ResourceGroup::removeUnit(std::string_view name) {
    const auto found = std::ranges::find(units_, name, &Entry::name);
    if (found == units_.end()) return;

    // A running load must not skip the unit that moves up.
    if (loadingUnit_ && found - units_.begin() <= index_) --index_;

    totalCost_ -= found->unit->getCost();
    units_.erase(found);
}

ResourceUnit* ResourceGroup::findUnit(std::string_view name) const {
    const auto found = std::ranges::find(units_, name, &Entry::name);
    return found == units_.end() ? nullptr : found->unit.get();
}

void ResourceGroup::syncLoad() {
    for (const Entry& entry : units_) entry.unit->load();
}

void ResourceGroup::asyncLoad() {
    // The units go one by one, while other threads read ahead.
    readAhead();
    index_ = 0;
    loadedCost_ = currentCost_ = shownProgress_ = speed_ = elapsed_ = 0;
    if (!isEnd()) startUnit();
}

void ResourceGroup::readAhead() {
    std::vector<std::string> pictures;
    std::vector<std::string> sheets;
    for (const Entry& entry : units_) {
        std::string picture = entry.unit->getPictureFile();
        if (picture.empty()) continue;

        // A sheet whose picture another group loaded already is still read again by its unit.
        if (std::string sheet = entry.unit->getSheetFile(); !sheet.empty()) {
            sheets.push_back(std::move(sheet));
        }
        if (!engine::TextureCache::instance().find(picture)) pictures.push_back(std::move(picture));
    }
    engine::TextureCache::instance().prefetch(std::move(pictures));
    engine::prefetchPlistFiles(std::move(sheets));
}

void ResourceGroup::stopReadingAhead() {
    engine::TextureCache::instance().prefetch({});
    engine::prefetchPlistFiles({});
}

void ResourceGroup::startUnit() {
    // The local reference keeps the unit alive even if the callback comes before asyncLoadStart
    // returns and resets loadingUnit_.
    const RefPtr<ResourceUnit> unit = units_[index_].unit;
    loadingUnit_ = unit;
    currentCost_ = unit->getCost();
    unit->asyncLoadStart({this, &ResourceGroup::loadingCallBack});
}

void ResourceGroup::loadingCallBack(ResourceUnit* unit) {
    unit->asyncLoadEnd();
    loadingUnit_.reset();
    loadedCost_ += currentCost_;
    ++index_;
    if (isEnd()) return stopReadingAhead();

    shownProgress_ = loadedCost_;
    // A cost of 5 loaded in 2.5 seconds gives a speed of 2; half a second into a next unit of cost
    // 5, 6 of 10 is shown.
    speed_ = elapsed_ > 0 ? loadedCost_ / elapsed_ : 0;
    startUnit();
}

float ResourceGroup::loadingProcess(float dt) {
    if (isEnd() || totalCost_ <= 0) return 1;

    elapsed_ += dt;
    shownProgress_ = std::min(shownProgress_ + dt * speed_, loadedCost_ + currentCost_);
    return std::min(shownProgress_ / totalCost_, 1.0f);
}

void ResourceGroup::resycle() {
    std::vector<Entry> byName = units_;
    // Sorts a copy, as index_ relies on the order of units_.
    std::ranges::sort(byName, {}, &Entry::name);
    for (const Entry& entry : byName) entry.unit->resycle();
}

}  // namespace vh
