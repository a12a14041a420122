#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {
class TtfLabel;
}

namespace vh {

class ImageData;

/// Says at the top of the screen what the tool in use does.
class OpInfoBoard : public engine::Node {
public:
    static constexpr float kUsualHeight = 60;

    /// It fades in by itself.
    bool init(const ImageData* picture, const std::string& text, float height);

    void setText(const std::string& text);
    /// Fades out and leaves.
    void dismiss();

private:
    engine::TtfLabel* label_ = nullptr;
};

}  // namespace vh
