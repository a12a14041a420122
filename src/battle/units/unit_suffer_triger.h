#pragma once

#include <array>
#include <map>

#include "battle/battle_codes.h"

namespace vh {

/// What a fighter remembers of the blows it took: effects building up, and the marks and counters
/// that attacking classes leave on it, by class id.
class UnitSufferTriger {
public:
    /// Adds to what has built up. True when it breaks out; each time takes more than the last.
    bool isTriger(TriggerKind kind, float amount);

    /// Whether the mark exists. Asking leaves it, and marks never go, so only a class's first blow
    /// on a fighter finds it unmarked.
    bool isUnitAction(int id) { return !marks_.try_emplace(id, 0.0f).second; }
    void setUnitAction(int id, float seconds) { marks_.try_emplace(id, seconds); }

    int getUnitActionAttr(int id) const;
    void setUnitActionAttr(int id, int value) { attributes_[id] = value; }

    /// Scales what this fighter's own equipment builds up on others.
    float getAddTrigerFactor() const { return isAdd_ ? addTriger_ : 1; }
    bool getIsAdd() const { return isAdd_; }
    void setIsAdd(bool isAdd) { isAdd_ = isAdd; }
    float getAddTriger() const { return addTriger_; }
    void setAddTriger(float factor) { addTriger_ = factor; }

    /// Counts the marks' seconds down.
    void update(float dt) {
        if (!marks_.empty()) countDownMarks(dt);
    }

private:
    void countDownMarks(float dt);

    struct Counter {
        float amount = 0;
        int fireCount = 0;
    };

    std::array<Counter, 4> counters_;
    std::map<int, float> marks_;
    std::map<int, int> attributes_;
    bool isAdd_ = false;
    float addTriger_ = 1;
};

}  // namespace vh
