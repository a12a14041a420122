#pragma once

#include <optional>
#include <span>

#include "core/scene/my_scene.h"

namespace vh {

class LoadingBoard;

/// A scene that shows the title picture and a progress bar, and does one step of its work a frame.
/// It has no assets of its own.
class LoadingScene : public MyScene {
public:
    void onEnter() override;
    void asyncLoadAllResource() override {}
    void releaseAllResource() override {}

protected:
    /// The groups in which the figures' files are read.
    enum class Family { Units, Undead, Elf, Orc, Other };

    using MyScene::MyScene;

    /// Loads the first of them that is not loaded yet, and gives its place in the list.
    static std::optional<int> loadNextFamily(std::span<const Family> order);

    static bool isLoaderIdle();
    static bool isCommonGroupCurrent();

    void setTip(const std::string& text);
    /// The bar never moves backwards.
    void showProgress(float progress);
    /// Shows how far the common assets and the group after them have come. `from` is where the bar
    /// stands when they start.
    void showAssetProgress(float dt, float from);

    RefPtr<LoadingBoard> loadingBoard_;

private:
    float shownProgress_ = 0;
};

}  // namespace vh
