#pragma once

#include <array>
#include <optional>

#include "game/player/create_hero/race.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class SpeechBoard;

/// The chosen race's portrait, name and numbers, the button for trying outfits, and a bubble with
/// its story.
class HeroDescLayer : public MyWidgetLayer {
public:
    bool init(Handler onShowClothes);

    /// Does nothing for the race that is shown already.
    void showHeroDesc(Race race);

    /// The bubble goes by itself after five seconds.
    void showDialog();
    void dialogToMiss();

private:
    void addPortraits();
    void addClothesButton(Handler onShowClothes);
    void heroPanelSyncData(const ClassType* heroClass);
    void showValue(std::string_view panel, const ImageData* icon, std::string_view nameKey,
                   const std::string& value);

    std::optional<Race> race_;
    std::array<RefPtr<engine::Node>, std::size(kRaces)> portraits_;
    RefPtr<MyLabel> name_;
    RefPtr<SpeechBoard> bubble_;
};

}  // namespace vh
