#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "util/callback.h"

namespace engine {

struct RichLayout;

/// An anchor or a button of rich text.
struct RichLink {
    std::string name;
    std::string value;  // An anchor's "href", a button's "value".

    bool operator==(const RichLink&) const = default;
};

/// Shows a small subset of HTML, anchored at its centre:
///
///     <p style='text-align:center; margin:4px; padding:0px'>   <br>   <hr>   <u>
///     <font face='alias' color='#rrggbb'>      faces come from `RichFontRegistry`
///     <img src='frame or file' width height>
///     <table cellpadding cellspacing border> <tr> <td width align>
///     <a name href>   <button name value bgcolor>   &lt; &gt; &amp; &quot; &apos; &nbsp; &#65;
///
/// Unknown tags are skipped and open ones close at the end. Markup that is cut off inside a tag,
/// or nested absurdly deep, is logged and shows nothing.
class RichTextLabel : public Node {
public:
    RichTextLabel();
    ~RichTextLabel() override;

    /// The text is wrapped in `box` from its top left. A side of 0 follows the text, and the
    /// height also grows with it. An unknown `fontAlias` means the registry's default font.
    bool init(const std::string& markup, Size box, const std::string& fontAlias = "");

    virtual void setString(const std::string& markup);
    const std::string& getString() const { return markup_; }

    /// Called when an anchor or a button is tapped.
    void setLinkListener(vh::Callback<void(const RichLink&)> listener);

    /// The link under a point in the label's own space, or null.
    const RichLink* linkAt(Vec2 point) const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void layOut();

    std::string markup_;
    Size box_;
    std::string fontAlias_;
    std::unique_ptr<RichLayout> layout_;
    RefPtr<Node> linkTouches_;
};

}  // namespace engine
