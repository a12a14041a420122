#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class HeroAvater;
class SpeechBoard;

/// The player's hero says something: first the portrait pops in, then the words.
class GuideAvtaDescLayer : public MyWidgetLayer {
public:
    static GuideAvtaDescLayer* create(const std::string& text);
    bool init(const std::string& text);

private:
    void showHeroDesc();
    void showDialog();

    RefPtr<SpeechBoard> board_;
    RefPtr<HeroAvater> avatar_;
};

}  // namespace vh
