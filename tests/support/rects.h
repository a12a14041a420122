#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/base/geometry.h"

namespace vh::test {

/// "from 10,20 to 30,40", in points.
inline std::string describe(const engine::Rect& box) {
    std::ostringstream text;
    text << "from " << box.minX() << "," << box.minY() << " to " << box.maxX() << "," << box.maxY();
    return text.str();
}

/// Whether two boxes on screen share no area: boxes that only touch are apart, and so are boxes
/// that share a band no wider than `slack`. A failure tells both boxes.
///
///     EXPECT_TRUE(apart(plate, hero)) << "the plate and the hero";
inline testing::AssertionResult apart(const engine::Rect& one, const engine::Rect& other,
                                      float slack = 0) {
    const engine::Size shared = one.intersection(other).size;
    if (shared.width <= slack || shared.height <= slack) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "one box " << describe(one) << " overlaps the other " << describe(other);
}

}  // namespace vh::test
