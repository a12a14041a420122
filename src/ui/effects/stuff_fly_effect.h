#pragma once

#include <map>
#include <string>

#include "engine/scene/node.h"

namespace vh {

class ImageData;

/// A dozen copies of a picture that fly over the running scene, from where something was won to
/// where it is kept. It changes no counter, and leaves when the last has landed.
///
///     StuffFlyEffect::showStuffFlyEffect(chest, bar->getCoinIconWorldPos(), StuffFlyEffect::kCoin)
///         ->setEventCallBack(FlyEvent::FirstArrived, {bar, &ResourcesUI::startStuffFlyAnima});
class StuffFlyEffect : public engine::Node {
public:
    enum class FlyEvent { FirstArrived = 0, LastArrived = 1 };
    using Handler = Callback<void(StuffFlyEffect*)>;

    static constexpr int kTag = 65533;
    static constexpr int kItemCount = 12;

    // The usual pictures.
    static constexpr const char* kCoin = "ui_resources_coin_fly";
    static constexpr const char* kZeus = "ui_item_zeus";
    static constexpr const char* kExp = "ui_mainboard_expstar";

    // Points are the world's, and a node stands for its centre. A null node gives no effect.
    static StuffFlyEffect* showStuffFlyEffect(engine::Vec2 from, engine::Vec2 to,
                                              const std::string& picture);
    static StuffFlyEffect* showStuffFlyEffect(const Node* from, engine::Vec2 to,
                                              const std::string& picture);
    static StuffFlyEffect* showStuffFlyEffect(const Node* from, const Node* to,
                                              const std::string& picture);
    static StuffFlyEffect* showStuffFlyEffect(const Node* from, const Node* to,
                                              const ImageData& picture);

    /// The first handler of an event holds.
    void setEventCallBack(FlyEvent event, Handler handler);
    void removeStuffEffect() { removeFromParent(); }

private:
    void scheduleShowParticle();
    void onArrived(int index);
    void doEventCallBack(FlyEvent event);

    engine::Vec2 from_;
    engine::Vec2 to_;
    std::string picture_;
    int launched_ = 0;
    std::map<FlyEvent, Handler> handlers_;
};

}  // namespace vh
