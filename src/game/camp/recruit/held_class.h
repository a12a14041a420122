#pragma once

#include <utility>

namespace vh {

class ClassType;

/// The troop class under a finger. Held for long enough, its tap repeats.
class HeldClass {
public:
    void press(const ClassType* type) {
        type_ = type;
        timer_ = -kPause;
    }

    /// Gives the class that was held, or null.
    const ClassType* release() { return std::exchange(type_, nullptr); }

    /// Gives the class whenever a repeat is due.
    const ClassType* update(float dt) {
        timer_ += dt;
        if (timer_ <= kInterval) return nullptr;

        timer_ = 0;
        return type_;
    }

private:
    static constexpr float kPause = 0.5f;
    static constexpr float kInterval = 0.1f;

    const ClassType* type_ = nullptr;
    float timer_ = 0;
};

}  // namespace vh
