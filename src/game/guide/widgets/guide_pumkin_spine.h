#pragma once

#include <string>

#include "assets/skeleton/skeleton_clip.h"
#include "game/guide/model/guide_props.h"

namespace vh {

class SpeechBoard;

/// The mascot: it comes in from an edge of the screen and talks until it is sent away. Its owner
/// calls `updateAni` every frame, and holds it by `WeakPtr` to know whether it is still there.
class GuidePumkinSpine : public GuideMascot {
public:
    /// The top ones hang upside down, and the last three only peek in from below.
    enum class Place {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
        PeekLeft = 4,
        PeekRight = 5,
        PeekCorner = 6,
    };

    static GuidePumkinSpine* create(Place place);
    /// Without the speech board, as the screens outside the guide show it.
    static GuidePumkinSpine* createSilent(Place place);

    bool init(Place place);

    /// Comes in anew at another place.
    void changeType(Place place);
    Place getPlace() const { return place_; }
    void changeTalk(const std::string& text);
    void setEnableDlg(bool enabled) { boardEnabled_ = enabled; }

    Skeleton* getSkeleton() const { return born_.figure(); }
    SpeechBoard* getBoard() const { return board_; }

    void playBornAni() { play(born_); }
    void playSpeakAni() { play(speak_); }
    void playPlayCardAni() { play(playCard_); }
    void gone() override;
    /// Unless it is hidden, or leaving already.
    void goneIfVisible();

    bool updateAni(float dt) override;

private:
    void play(const SkeletonClip& clip);

    SkeletonClip born_;
    SkeletonClip speak_;
    SkeletonClip gone_;
    SkeletonClip playCard_;
    const SkeletonClip* current_ = &born_;
    Place place_ = Place::TopLeft;

    RefPtr<SpeechBoard> board_;
    bool boardShown_ = false;
    bool boardEnabled_ = true;
};

}  // namespace vh
