#pragma once

#include <deque>

namespace vh {

class ClassType;

/// Soldiers who wait to set off, one every five seconds. After a quiet time the first goes at once.
class MarchingQueue {
public:
    void add(const ClassType* type, int count);

    /// The class of the soldier whose turn has come, or null.
    const ClassType* update(float dt);

private:
    struct Batch {
        const ClassType* type;
        int count;
    };

    std::deque<Batch> batches_;
    float sinceLast_ = 0;
};

}  // namespace vh
