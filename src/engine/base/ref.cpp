#include "engine/base/ref.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

std::vector<RefPtr<const Ref>>& heldObjects() {
    static auto& objects = *new std::vector<RefPtr<const Ref>>;
    return objects;
}

}  // namespace

void Ref::destroy() const {
    // Destructors post events and hold `this` in passing. Neither may reach or free it again.
    expire();
    references_ = std::numeric_limits<int>::max() / 2;
    delete this;
}

void ReleasePool::hold(const Ref* object) {
    heldObjects().emplace_back(object);
}

void ReleasePool::drain() {
    // A dying object may create others.
    while (!heldObjects().empty()) std::exchange(heldObjects(), {}).clear();
}

}  // namespace engine
