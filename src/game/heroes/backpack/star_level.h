#pragma once

#include "engine/scene/node.h"

namespace vh {

class ItemBase;

/// A gem's grade, in the corner of the cell that shows the gem.
class StarLevel : public engine::Node {
public:
    /// Whether the item is one that has a grade.
    static bool isSetStarLevel(const ItemBase* item);

    /// Covers the host, as its child.
    static StarLevel* create(Node* host) { return engine::create<StarLevel>(host); }
    bool init(Node* host);

    void setData(const ItemBase& item);
    /// Ignores a type that is no gem.
    void setGemType(int typeId);
};

}  // namespace vh
