#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>

#include "assets/skeleton/skeleton.h"
#include "engine/render/renderer.h"
#include "support/writable_directory.h"

namespace vh::test {

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.001 && std::abs(arg.y - y) < 0.001;
}

/// Starts with empty caches and a temporary directory for a package, and leaves nothing loaded.
class AssetTest : public testing::Test {
protected:
    AssetTest();
    ~AssetTest() override;

    /// Loads frames of 100 x 50 pixels, all at the top left of one new 256 x 256 texture.
    void addFrames(std::initializer_list<const char*> names);

    void writePicture(const std::string& file, int width, int height);

    /// A figure of a skeleton document, with no batch and every bone off.
    Skeleton* makeBareFigure(const std::string& document);

    /// The same with a batch of its own and every bone on.
    Skeleton* makeFigure(const std::string& document);

    /// Runs the drawing code of one frame and gives the number of quads.
    int draw(engine::Node& root);

    WritableDirectory files;
    engine::Renderer renderer;

private:
    std::vector<std::unique_ptr<SkeletonData>> documents_;
};

}  // namespace vh::test
