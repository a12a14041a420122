#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

namespace vh {

/// Where one page lies on the ground.
class CampPage {
public:
    /// The camp's pages, from left to right. The mines number theirs by site.
    enum Index { kEdge, kBarracks, kSalary, kBlacksmith, kArmy, kLeague, kDefence };

    CampPage(int index, float left, engine::Size size)
        : index_(index), position_(left, 0), size_(size) {}

    int getPageIndex() const { return index_; }
    /// Its bottom left corner.
    engine::Vec2 getPosition() const { return position_; }
    engine::Size getContentSize() const { return size_; }

    /// The ground's point at fractions of the page's width and height.
    engine::Vec2 pointAt(float fx, float fy) const {
        return position_ + engine::Vec2(size_.width * fx, size_.height * fy);
    }

private:
    int index_;
    engine::Vec2 position_;
    engine::Size size_;
};

/// Paints the landscape onto the ground, and so decides how large the pages are.
class CampBack {
public:
    CampBack(engine::Node& ground, bool isMine);

    /// The camp's narrow edge; empty in the mines.
    engine::Size getSizeOfPage0() const { return sizeOfPage0_; }
    engine::Size getSizeOfPage() const { return sizeOfPage_; }

private:
    engine::Size sizeOfPage0_;
    engine::Size sizeOfPage_;
};

}  // namespace vh
