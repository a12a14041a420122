#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class SwitchProgress;

/// One of the tips that pass the time while something loads; beginners get only the general ones.
std::string getTipString();

// The two parts of every loading screen. The bar starts hidden, and both hang by their left ends.
SwitchProgress* createLoadingBar();
engine::TtfLabel* createLoadingTip();

/// A progress bar in its groove, with a tip below.
class LoadingBoard : public MyWidgetLayer {
public:
    /// Fills the scene with the title picture, and gives the board that it puts at its foot.
    static LoadingBoard* addWithOpeningPicture(engine::Node* scene);
    /// Starts on the title picture on another thread, for the scene that is about to show it.
    static void preloadOpeningPicture();

    bool init();

    SwitchProgress* getSwitchProgress() const { return progress_; }

private:
    RefPtr<SwitchProgress> progress_;
};

}  // namespace vh
