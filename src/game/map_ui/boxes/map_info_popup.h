#pragma once

#include <string>

#include "ui/layout/my_widget_layer.h"

namespace vh {

/// The map's speech bubble. It points at a spot and goes by itself; one shows at a time.
class MapInfoPopup : public MyWidgetLayer {
public:
    enum class Type {
        /// Stands above the spot if there is room, and else hangs below it.
        Free = 1,
        /// Always hangs below.
        Fixed = 2,
    };

    /// Null while none shows.
    static MapInfoPopup* getInstance() { return s_instance.get(); }

    /// `point` is the world's. Only a `rich` text may have markup.
    static void show(Type type, engine::Vec2 point, engine::Node* parent, const std::string& text,
                     bool rich = false);
    /// On the map's layer, at a point of its board.
    static void showOnBoard(engine::Vec2 boardPoint, const std::string& text);
    static void forceHide();

    bool init(const std::string& text, bool rich, bool hangs);

private:
    void _showDialog();
    void _hide();

    static inline WeakPtr<MapInfoPopup> s_instance;
};

}  // namespace vh
