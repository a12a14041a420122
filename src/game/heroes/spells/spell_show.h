#pragma once

#include <map>

#include "engine/base/ref.h"
#include "engine/scene/layer.h"

namespace vh {

/// Still pictures of the hero's four race spells, for the spell dialog's left panel: a pose of
/// the hero, or the spell's effect over three ogres, frozen at a telling moment. One shows at a
/// time. It covers its host node, and each picture keeps to the middle of it and inside it.
class SpellShow : public engine::Layer {
public:
    static SpellShow* create(engine::Node* host) { return engine::create<SpellShow>(host); }
    bool init(engine::Node* host);

    /// Shows the picture of a spell, and answers whether it has one; the others hide.
    bool showSpell(int spellId);
    void hideSpell();

    /// Null for a spell with no picture.
    engine::Layer* previewOf(int spellId) const;

    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    std::map<int, RefPtr<engine::Layer>> previews_;
};

}  // namespace vh
