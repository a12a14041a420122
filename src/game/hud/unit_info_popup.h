#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

/// The one speech bubble of the camp's folk. It goes by itself after three seconds.
class UnitInfoPopup : public MyWidgetLayer {
public:
    static UnitInfoPopup* getInstance();
    /// Takes the bubble away at once, if it is showing.
    static void forceHide();
    /// One of the lines of a troop class, a hero class, the pumpkin, the smith or a pet type.
    static std::string getInfo(int id);
    /// Whether the bubble on screen is the one of `tag`.
    static bool isSpeaking(int tag);

    bool init();

    /// Points at `speaker`, a rectangle of the world. Without a text the speaker says a line of the
    /// id in the tag's lower half. The tag that is showing is shown again only with `force`.
    /// It lies over `parent`, but not while a dialog covers that: then it shows not at all, and
    /// one that opens takes it away.
    void show(int tag, const engine::Rect& speaker, engine::Node* parent,
              const std::string& text = {}, bool delayed = false, bool force = false);

    void update(float dt) override;

private:
    static constexpr int kNobody = -1;

    /// Points the arrow at `point` (screen coordinates), sliding the board along it so that the
    /// board stays on screen.
    void layOutArrow(bool below, engine::Vec2 point);
    void onShown();
    void hide();

    RefPtr<engine::Sprite> arrow_;
    RefPtr<engine::TtfLabel> label_;
    int speakerTag_ = kNobody;
};

}  // namespace vh
