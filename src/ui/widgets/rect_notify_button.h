#pragma once

#include <string>

#include "assets/skeleton/skeleton_factory.h"
#include "ui/widgets/rect_button.h"

namespace engine {
class Sprite;
}

namespace vh {

/// A picture button that can ask for attention: with a badge, a glow or a speech bubble.
class RectNotifyButton : public RectButton {
public:
    static constexpr int kNotifyTag = 4;

    static RectNotifyButton* createWithImage(const ImageData& centre, ButtonType type);
    static RectNotifyButton* createWithImage(const ImageData& centre, const ImageData& back);
    bool init(const ImageData& centre, ButtonType type);
    bool init(const ImageData& centre, const ImageData& back);

    void showNotify(bool show);
    void showSkeletonNotify(bool glows);

    /// Shows the text for five seconds, after `delay` or else once the button can be seen.
    virtual void showInfo(const std::string& text, float delay);

    void update(float dt) override;

private:
    void addBadge();
    void addGlow();
    void tryShowInfo();

    RefPtr<engine::Sprite> notify_;
    AnimatedSkeleton glow_;
    std::string info_;
};

}  // namespace vh
