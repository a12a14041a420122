#pragma once

#include <typeinfo>

#include "util/log.h"

namespace vh {

/// Base of a class whose instances are made in bulk. It counts the living ones and logs when they
/// pass `Threshold`, which is how a leak shows on a player's device.
template <class T, int Threshold>
class ObjectCounter {
public:
    static int getObjectCount() { return s_object_count; }

protected:
    ObjectCounter() {
        if (++s_object_count <= Threshold) return;

        logInfo(
            "[ObjectCounter] Warning: more objects above threshold. Type: %s, Count: %d, "
            "Threshold: %d",
            typeName(), s_object_count, Threshold);
    }

    ObjectCounter(const ObjectCounter&) : ObjectCounter() {}
    ObjectCounter& operator=(const ObjectCounter&) = default;

    ~ObjectCounter() {
        --s_object_count;

        if (s_object_count == Threshold) {
            logInfo(
                "[ObjectCounter] Objects count lower to threshold. Type: %s, "
                "Count / Threshold: %d",
                typeName(), Threshold);
        } else if (s_object_count == 0) {
            logInfo("[ObjectCounter] Objects count lower to 0. Type: %s", typeName());
        } else if (s_object_count < 0) {
            logError(
                "[ObjectCounter] Oops~! Objects count is below 0. Might be deleted multiple "
                "times. Type: %s, Count / Threshold: %d",
                typeName(), s_object_count);
        }
    }

private:
    static const char* typeName() { return typeid(T).name(); }

    static inline int s_object_count = 0;
};

}  // namespace vh
