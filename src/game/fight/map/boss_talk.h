#pragma once

#include <string>

namespace vh {

class BossTip;
class Unit;

/// Decides when a boss speaks, and what he says. Its dice are not the battle's, so that talk
/// changes neither the fight nor its replay.
class BossTalk {
public:
    /// One of the ten lines that suit so much health, from 0 to 1.
    static std::string drawLineKey(int bossTypeId, float health);

    BossTalk(BossTip& bubble, const Unit& boss) : bubble_(bubble), boss_(boss) {}

    void sayPrologue();
    bool isSpeaking() const;

    void onWarStart();
    void update(float dt, bool isFighting);

private:
    int getBossTypeId() const;
    void taunt(float dt);

    BossTip& bubble_;
    const Unit& boss_;
    float timer_ = 0;
    float interval_ = 0;
    bool hasSaidLastWords_ = false;
};

}  // namespace vh
