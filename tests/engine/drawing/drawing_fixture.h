#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "support/writable_directory.h"

namespace engine {

/// Small pictures are written as rows of letters: Red, Green, Blue, Yellow, White, '.' for black
/// and ' ' for clear. Any other colour reads back as '?'.
using Sketch = std::vector<std::string>;

Image paint(const Sketch& sketch);
Sketch sketchOf(const Image& image);
Texture* sharpTexture(const Sketch& sketch);

/// A real GL context, a renderer, an empty stage and a directory for the files that a test needs.
class DrawingTest : public testing::Test {
protected:
    DrawingTest();
    ~DrawingTest() override;

    /// Puts the node's bottom left corner at `position` on the stage.
    template <class T>
    T* place(T* node, Vec2 position = {}) {
        node->setAnchorPoint({});
        node->setPosition(position);
        stage->addChild(node);
        return node;
    }

    /// One frame of the stage, at one pixel a point.
    Image render(int width, int height);
    Sketch look(int width, int height) { return sketchOf(render(width, height)); }

    /// Gives the file's bytes.
    std::string writePng(const std::string& name, const Sketch& sketch);
    void writePlist(const std::string& name, const std::string& dictionaryContent);
    void installFonts();

    vh::test::WritableDirectory files;
    Renderer renderer;
    RefPtr<Node> stage = create<Node>();
};

}  // namespace engine
