#pragma once

#include <map>

#include "util/weak_ptr.h"

namespace vh {

class RenderUnit;
class Skeleton;
class Unit;

/// Tints a fighter for as long as an effect lasts. Kinds are those of `RenderUnitHelper`'s table.
class UnitColorAttacher {
public:
    void setRenderUnit(RenderUnit* view);
    void setAttachColor(int kind) { kind_ = kind; }
    void attachColor(bool on);

private:
    WeakPtr<RenderUnit> view_;
    int kind_ = 0;
    /// The kind that it has put on the fighter, or 0.
    int attachedKind_ = 0;
};

/// The tint of one fighter. Those of its effects take turns; the mark of an aimed spell covers
/// them, and death ends them all.
class RenderUnitColor {
public:
    RenderUnitColor(Skeleton& skeleton, const Unit& unit);

    void showExternal(int kind);
    /// Returns from an external tint to the attached ones.
    void showAttached();
    void showUnitAttach(int kind, bool on);
    void clearAttached();

    /// The figure starts to fade after `delay`.
    void showDeadColor(float delay);
    bool isDeadColorEnd() const { return mode_ == Mode::Dead && deadAlpha_ <= 0; }

    void update(float dt);

private:
    enum class Mode { External, Attached, Dead };

    void show(int kind);
    void showNextAttached();

    Skeleton& skeleton_;
    const Unit& unit_;
    Mode mode_ = Mode::Attached;

    /// How many effects ask for each kind.
    std::map<int, int> attached_;
    int shownKind_ = 0;
    float cycleTime_ = 0;

    float deadDelay_ = 0;
    float deadAlpha_ = 1;
};

}  // namespace vh
