#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace vh::test {

/// Lays captioned nodes out in a grid and saves it as build/screens/<name>_<page>.png.
class ContactSheet {
public:
    ContactSheet(std::string name, engine::Size cell);

    /// Saves the last page.
    ~ContactSheet();

    /// `bounds` is the room that the node takes around its position; it shrinks to fit its cell.
    void add(engine::Node* node, const engine::Rect& bounds, const std::string& caption);

private:
    void savePage();

    std::string name_;
    engine::Size cell_;
    int columns_;
    int rows_;
    int cellsUsed_ = 0;
    int pageNumber_ = 0;
    RefPtr<engine::Node> page_;
    engine::Renderer renderer_;
};

}  // namespace vh::test
