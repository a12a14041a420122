#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/layout/widget_layout.h"

namespace engine {
class NineSlice;
class Sprite;
}  // namespace engine

namespace vh {

class ImageData;
class ResourceData;

/// The nine points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTop{0.5, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
inline constexpr engine::Vec2 kLeft{0, 0.5};
inline constexpr engine::Vec2 kCenter{0.5, 0.5};
inline constexpr engine::Vec2 kRight{1, 0.5};
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottom{0.5, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};
}  // namespace Anchor

/// Places, scales, backs and animates nodes. Sizes are content sizes: unscaled, except that
/// `MyLabel` and `MyNumber` report theirs as drawn. Placing with a null node does nothing.
class UIHelper {
public:
    using Node = engine::Node;
    using Nodes = std::vector<Node*>;

    // Layouts. `name` is a document's file path or a shared widget's name; an unknown one logs an
    // error. With `firstChild` the first child of that node is taken instead.

    static WidgetLayout* getWidgetLayout(std::string_view name, bool firstChild,
                                         WidgetMap& widgets);
    static void getWidgetInfo(std::string_view name, bool firstChild, WidgetInfoMap& infos);

    // Placement. `centred` says that the node's position names its centre, as a sprite's or a
    // label's does, and not its bottom left corner, as a layer's does.

    static void setNodeToCenter(Node* parent, Node* node, bool centred = true);
    static void setNodeToLeftCenter(Node* parent, Node* node, bool centred = true);
    static void setNodeToLeftTop(Node* parent, Node* node, bool centred = true);
    static void setNodeToCenterTop(Node* parent, Node* node, bool centred = true);
    static void setNodeToLeftBottom(Node* parent, Node* node, bool centred = true);
    static void setNodeToRightCenter(Node* parent, Node* node, bool centred = true);
    static void setNodeToRightTop(Node* parent, Node* node, bool centred = true);
    static void setNodeToRightBottom(Node* parent, Node* node, bool centred = true);

    static void addNodeToCenter(Node* parent, Node* node, int z = 0, bool centred = true);
    static void addNodeToLeftCenter(Node* parent, Node* node, int z = 0, bool centred = true);
    static void addNodeToLeftTop(Node* parent, Node* node, int z = 0, bool centred = true);
    static void addNodeToCenterTop(Node* parent, Node* node, int z = 0, bool centred = true);
    static void addNodeToLeftBottom(Node* parent, Node* node, int z = 0, bool centred = true);
    static void addNodeToRightCenter(Node* parent, Node* node, int z = 0, bool centred = true);
    static void addNodeToRightTop(Node* parent, Node* node, int z = 0, bool centred = true);
    static void addNodeToRightBottom(Node* parent, Node* node, int z = 0, bool centred = true);
    static void addNodeToCenterAndToCenter(Node* parent, Node* node);

    /// Anchors any kind of node at `anchor` and puts that on the same point of the parent.
    static void addNodeAt(Node* parent, Node* node, engine::Vec2 anchor, int z = 0);
    /// The record's tag is the z-order.
    static void addNodeToPosition(Node* parent, Node* node, const WidgetInfo& info,
                                  bool centred = true, bool scaleToSize = false);
    static void moveNode(Node* node, engine::Vec2 offset);

    // These anchor the node on a side of the parent; the position that it had becomes an offset.
    static void setNodeAlignmentRight(Node* parent, Node* node);
    static void setNodeAlignmentLeft(Node* parent, Node* node);
    static void setNodeAlignmentTop(Node* parent, Node* node);
    static void setNodeAlignmentBottom(Node* parent, Node* node);
    static void addNodeAlignmentRight(Node* parent, Node* node);
    static void addNodeAlignmentLeft(Node* parent, Node* node);
    static void addNodeAlignmentTop(Node* parent, Node* node);
    static void addNodeAlignmentBottom(Node* parent, Node* node);

    /// Where a row or column lies. Only a column can keep to the far end, which is the top.
    enum class Align { Start = 0, Center = 1, End = 2 };
    /// Lines the nodes up from left to right, or from the bottom upwards.
    static void setNodesPositionAlign(Node* parent, const Nodes& nodes, bool vertical, Align align,
                                      float gap);

    /// Whether the world point lies strictly inside the node, or inside the size given.
    static bool hitTest(engine::Vec2 point, const Node* node, float width = 0, float height = 0);

    // Scaling. An empty node keeps its scale.

    static void setScaleAsWidaget(const Node* widget, Node* node);
    static void setScaleAsWidagetWidth(const Node* widget, Node* node);
    static void setScaleAsWidagetHeight(const Node* widget, Node* node);
    static void setScaleAsHeight(float height, Node* node);
    /// Scales the node down, never up, until it is drawn no larger than `room`.
    static void shrinkToFit(Node* node, engine::Size room);
    /// Cuts a bar off at `factor` of its full width.
    static void setSpriteWidthScale(engine::Sprite* sprite, float width, float factor);

    // Backgrounds: a board as large as the node, behind its children.

    static constexpr int kBackgroundTag = 300;
    using Board = engine::NineSlice;

    static Board* setBackground(Node* node, std::string_view frameName,
                                const engine::Rect& capInsets, bool cascadeOpacity = true);
    static Board* setBackground(Node* node, const ImageData& image, const engine::Rect& capInsets,
                                bool cascadeOpacity = true);
    static Board* setUIBoardLongboardBackground(Node* node, bool cascadeOpacity = true);
    static Board* setUIBoardMiddle(Node* node, bool cascadeOpacity = true);
    static Board* setUIBoardDown(Node* node, bool cascadeOpacity = true);
    static Board* setUIBoardBackgroundMainContent(Node* node, bool cascadeOpacity = true);
    static Board* setUIBoardBackground124120(Node* node, bool cascadeOpacity = true);
    static Board* setUIBoardBackground104104(Node* node, bool cascadeOpacity = true);
    static Board* setUIBoardBackground3030(Node* node, bool cascadeOpacity = true);
    static Board* setUIBoardBackground50(Node* node, bool cascadeOpacity = true);
    static Board* setUIBoardBackground4090(Node* node, bool cascadeOpacity = true);
    /// A board of that size that is not placed yet.
    static Board* createBoard(std::string_view frameName, const engine::Rect& capInsets,
                              engine::Size size);

    // The screen

    static int getVisibleWidth();
    static int getVisibleHeight();
    /// By how much the screen exceeds the design size.
    static float xOffsetIphone4s(bool half);
    static float yOffsetIphone4s(bool half);
    /// Moves the node by that excess; half of it keeps a centred node centred.
    static void adaptIphon5s(Node* node, bool half);

    // Animations

    /// Pulses until `stopAnimation`.
    static void startAnimation(Node* node, float factor);
    static void stopAnimation(Node* node);
    static void nodeFadeIn(Node* node, float scale, float stepSeconds);
    static void nodeFadeOut(Node* node, float stepSeconds);
    /// Jumps to the end of a running `nodeFadeIn` or `nodeFadeOut`.
    static void nodeFadeFinish(Node* node);
    static void nodesFadeIn(const Nodes& nodes, float scale, float stepSeconds);
    static void nodesFadeOut(const Nodes& nodes, float stepSeconds);
    static void nodesFadeFinish(const Nodes& nodes);

    // Text

    /// A text of `minBytes` or more is cut at the character that reaches `maxBytes`, and gets
    /// "...".
    static std::string setThreePoint(std::string_view text, size_t minBytes, size_t maxBytes);
    /// The bytes that the first `characters` take.
    static size_t getSubStrlengthForUnicode(std::string_view text, size_t characters);
    static std::string getPlantTextFormRichText(std::string_view markup);
    static std::string getStringWithPrefixSpace(std::string_view text);
    /// As much of the text, and at least one character, as a `MyLabel` shows within `maxWidth`.
    static std::string limitString(std::string_view text, float maxWidth, float fontSize,
                                   bool bitmapFont);
};

}  // namespace vh
