#pragma once

#include "ui/widgets/button_info.h"
#include "ui/widgets/scale_button.h"

namespace vh {

class SequenceImageData;

/// One of the standard boards with a picture in its centre. Given a text by `setButtonInfo`, it
/// explains itself while it is held.
class RectButton : public ScaleButton, public ButtonInfo {
public:
    enum class ButtonType {
        Tiny = 0,
        Small = 1,
        Middle = 2,
        Big = 3,
        Long = 4,
        BigLong = 5,
        Custom = 6,  ///< The board is the back image.
        Round = 7,
    };

    static RectButton* createWithImage(const ImageData& centre, ButtonType type);
    static RectButton* createWithImage(engine::Node* centre, ButtonType type);
    static RectButton* createWithImage(const ImageData& centre, const ImageData& back);
    static RectButton* createWithSequence(const SequenceImageData& centre, ButtonType type);

    bool init(const ImageData& centre, ButtonType type);
    bool init(const ImageData& centre, const ImageData& back);
    bool init(engine::Node* centre, ButtonType type);

    ButtonType getButtonType() const { return type_; }
    void setButtonType(ButtonType type);
    const ImageData* getBackImage() const { return backImage_; }
    /// The board of a `Custom` button.
    void setBackImage(const ImageData* image);

    /// While off, `init` leaves the centre empty.
    bool getIsCenterImage() const { return isCenterImage_; }
    void setIsCenterImage(bool shown) { isCenterImage_ = shown; }

    engine::Node* getCenterImage() const { return centre_; }
    void setCenterImage(const ImageData* image);
    void setCenterImage(engine::Node* picture);
    void setCenterImage(std::nullptr_t) { setCenterImage(static_cast<engine::Node*>(nullptr)); }

    void selected() override;
    void unselected() override;
    void update(float dt) override;

private:
    void refreshBoard();

    ButtonType type_ = ButtonType::Small;
    const ImageData* backImage_ = nullptr;
    bool isCenterImage_ = true;
    RefPtr<engine::Node> centre_;
};

}  // namespace vh
