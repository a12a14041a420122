#pragma once

namespace vh {

class BattleEffects;
class BattleHost;
class BattleListener;
class ViewFeedback;

/// All that a fight knows of the world. The four must outlive it, but none is called while it is
/// being destroyed.
struct BattleSeam {
    BattleHost& host;
    BattleListener& listener;
    BattleEffects& effects;
    ViewFeedback& feedback;
};

}  // namespace vh
