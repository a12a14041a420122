#pragma once

#include <string>

#include "ui/layout/my_widget_layer.h"

namespace vh {

/// A player's level, flag and name in a row.
class PlayerName : public MyWidgetLayer {
public:
    struct Options {
        float fontSize = 20;
        int level = 0;
        float levelFontSize = 30;
        bool showLevel = false;
        /// As the server sends it: a number, "_" and the code.
        std::string country{};
        float flagScale = 1.2f;
        /// A wider name is shortened; 0 is no limit.
        int maxWidth = 0;
    };

    /// Switches flags on for the whole game.
    static inline bool _supportCountry = true;
    static constexpr const char* defaultCountry = "alian";

    static PlayerName* create(const std::string& name, const Options& options);
    bool init(const std::string& name, const Options& options);

    void setName(const std::string& name, int maxWidth);
    void setLevel(int level);
    void setCountry(const std::string& country);
    void setShowCountry(bool show);

    /// The name cut down to the width and ended with "...", if it needs that and it can be done.
    std::string getChangedName(const std::string& name, int width) const;

    /// The code in a country text. Other players choose theirs, and it becomes part of a path.
    static std::string parseCountry(const std::string& country);

private:
    void showFlag(const std::string& country);
    void layOut();

    float fontSize_ = 0;
    RefPtr<MyLabel> levelLabel_;
    RefPtr<engine::Sprite> flag_;
    RefPtr<MyLabel> nameLabel_;
};

/// The name on a board, with an arrow below it that points down at the figure it stands over.
/// The board's anchor is its bottom.
engine::Node* createNamePlate(const std::string& name, const PlayerName::Options& options);
/// The arrow of a plate from `createNamePlate`; null for any other node.
engine::Node* getNamePlateArrow(const engine::Node& plate);

}  // namespace vh
