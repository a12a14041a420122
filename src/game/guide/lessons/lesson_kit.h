#pragma once

#include <optional>
#include <string_view>

#include "game/guide/model/guide_slot.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/guide_pumkin_spine.h"

namespace vh {

class CampLayer;
class CampScene;
class CampUI;
class GoToFightDialog;
class MessageBoxBase;
class NewbieGuideMgr;

// What every lesson puts on stage, and how every lesson ends. The guide's props keep borrowed
// pointers to all of it, so a widget that died with its scene is simply missing the next frame.
namespace lesson {

/// Lessons stand above whatever the screen shows, their talking figure above their mask.
inline constexpr int kMaskOrder = 10000;
inline constexpr int kMascotOrder = 10001;

NewbieGuideMgr& guide();

/// Whether the scene in which the lesson opened is the one on screen.
bool isRunning(const engine::Node* scene);
/// The camp in which the lesson opened, while it is on screen; and its heads-up display.
CampScene* lessonCamp();
CampLayer* lessonCampLayer();
CampUI* lessonCampHud();
/// The message box over the running scene.
MessageBoxBase* openBox();
/// The camp's fight chooser, while it is open in the lesson's camp.
GoToFightDialog* fightChooser();
/// The camp's own touches, which its lessons take while they run.
void setCampTouch(bool enabled);

/// A mask over the scene that hands every touch to the lesson. A mask that is already up only
/// gets the new callback; `veiled` darkens a new one.
GuidLayer* putMask(engine::Node* scene, GuidLayer::TouchCallback onTouch, bool veiled = false);
GuidLayer* mask();

/// A veil that darkens that many windows from its origin.
engine::Node* createVeil(engine::Size windows);

/// The mascot says the text: the one on stage if there is one, else a new one at that place.
GuidePumkinSpine* say(engine::Node* scene, GuidePumkinSpine::Place place, std::string_view key);
/// The same, and the one on stage first moves to that place if it stands elsewhere.
GuidePumkinSpine* sayAt(engine::Node* scene, GuidePumkinSpine::Place place, std::string_view key);
GuidePumkinSpine* mascot();
void sendMascotAway();

/// The finger, made on first use, points at a point of its parent.
Skeleton* pointAt(engine::Node* parent, engine::Vec2 point, int zOrder = 1);
Skeleton* finger();
/// The green arrow stands on top of a camp button, over the lesson's mask, and shows while the
/// button does.
void arrowAbove(engine::Node* scene, engine::Node* button);
/// The same arrow at the camp's to-map button, pointing at it from the left: the camp's fight
/// button stands right above it, where the arrow above would seem to mean that one.
void arrowBesideToMap(engine::Node* scene, engine::Node* button);

/// The middle of a node, in window points.
engine::Vec2 centreOf(const engine::Node& node);
/// Where a node's anchor stands, in window points.
engine::Vec2 placeOf(const engine::Node& node);
/// Whether the window point lies on the node.
bool hits(const engine::Node& node, engine::Vec2 windowPoint);

/// Ends a lesson whose last step points at the camp's way to the map: `close` runs, then a tap on
/// that button leaves for the map and any other tap sends the mascot away. True when it left.
bool closeAtMapButton(const engine::Touch& touch, const Callback<void()>& close);

/// How a control is lifted out of the dark: its parent, the holder, and the control itself come
/// to the front, with a glow behind the control and a veil behind the glow, both in the holder.
struct Spotlight {
    int holderZ = 100;
    /// Of the holder's parent too, unless 0.
    int parentZ = 100;
    int controlZ = 20;
    bool glow = true;
    /// Of the glow; 0 fits it to the control with some to spare, across and down.
    float glowScale = 0;
    /// A fitted glow keeps its shape, sized by the control's width.
    bool uniformGlow = false;
    float pulse = 1.02f;
    /// Of the veil, in windows; none when empty.
    engine::Size veil{1.5f, 1};
};

/// The finger on the control, above its glow. The pieces go with `release`.
void spotlight(engine::Node& control, const Spotlight& style);

/// How a copy of a cell is lifted above the mask, where the cell lies.
struct Lift {
    /// In the mask, below the copy, in windows from its origin.
    engine::Size veil{1.5f, 1};
    /// Of a glow behind the copy; none when 0.
    float glowWidth = 0;
    /// The finger from the copy's corner; at its middle when none.
    std::optional<engine::Vec2> finger;
    /// The copy grows by this about the cell's middle.
    float scale = 1;
};

/// The copy in the mask over the cell, with the finger on it.
void liftCopy(GuidLayer& layerMask, engine::Node& copy, const engine::Node& cell,
              const Lift& style);

/// A button of the heads-up display: it glows a little inside its bounds and pulses inwards.
constexpr Spotlight hudButtonLight(int z, engine::Size veil) {
    return {.holderZ = z,
            .parentZ = z,
            .controlZ = 20,
            .glowScale = 0.9f,
            .pulse = 0.95f,
            .veil = veil};
}

/// How the mascot takes the line of a step.
enum class Voice {
    /// The one on stage leaves and a new one says it at the place.
    Anew,
    /// The one on stage first moves to the place if it stands elsewhere.
    Moved,
    /// The one on stage says it where it stands; only without one does a new one come.
    Kept,
    /// Only the one on stage says it.
    IfOnStage,
};

/// What the mascot says at a step; an empty key says nothing and leaves the mascot as it is.
struct Line {
    GuidePumkinSpine::Place place = GuidePumkinSpine::Place::TopLeft;
    std::string_view key;
    Voice voice = Voice::Anew;
};

/// The step that waits for the tap on one control: the control, when there is one, in the
/// spotlight, the mask handing every touch to `onTap`, and the mascot saying the line.
GuidLayer* pointOut(engine::Node* scene, engine::Node* control, const Spotlight& style,
                    GuidLayer::TouchCallback onTap, const Line& line = {});

/// Ends the lesson and any other that runs, and takes the widgets away; the mascot may stay to
/// leave on its own.
void finish(GuideSlot slot);

}  // namespace lesson
}  // namespace vh
