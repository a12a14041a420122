#pragma once

#include <string>

#include "engine/base/ref.h"

namespace vh {

/// One asset of a group, which knows how to load and unload itself.
class ResourceUnit : public engine::Ref {
public:
    using Completion = Callback<void(ResourceUnit*)>;

    /// The unit's name in its group.
    virtual std::string uniqName() const = 0;

    /// The unit's weight in its group's progress; it approximates the loading time.
    virtual float getCost() const = 0;

    virtual void load() = 0;
    virtual void resycle() = 0;

    /// Calls `onLoaded` on the GL thread, also after a failure. By default the unit loads at once.
    virtual void asyncLoadStart(Completion onLoaded) {
        load();
        onLoaded(this);
    }

    /// The part of an asynchronous load that is left for the GL thread.
    virtual void asyncLoadEnd() {}

    /// The picture and the sheet that a load reads, so that they can be read ahead; empty for
    /// none.
    virtual std::string getPictureFile() const { return {}; }
    virtual std::string getSheetFile() const { return {}; }
};

}  // namespace vh
