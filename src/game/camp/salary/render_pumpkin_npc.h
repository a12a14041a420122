#pragma once

#include "game/camp/folk/camp_unit.h"

namespace vh {

class CampGround;
class CampPage;
class RenderPumpkinNPC;
class Salary;
enum class SalaryType;

/// The pumpkin's figure, which leaves most taps to his mind.
class PumpkinNPC : public CampUnit {
public:
    bool init(RenderPumpkinNPC* mind);

    const ClassType* getClassType() const override;
    bool canClick() const override;
    bool onClick() override;

private:
    WeakPtr<RenderPumpkinNPC> mind_;
};

/// The pumpkin holds up a bag when the salary is due, and hands it over when he is tapped.
class RenderPumpkinNPC : public Trackable, public AnimDelegate {
public:
    static constexpr int kWalletFullTag = 1929;

    static constexpr const char* kSleep = "sleep";
    static constexpr const char* kHoldGift = "holdgift";
    static constexpr const char* kGiftGone = "giftgone";
    static constexpr const char* kPlay = "standplay_1";
    static constexpr const char* kPlayHead = "standplay_2";

    RenderPumpkinNPC(CampGround& ground, const CampPage& page);

    void update(float dt);
    void refresh();
    PumpkinNPC* getPumpkinNPC() const { return npc_; }

    void playHead() { npc_->changePlayer(kPlayHead); }
    void stopAction();
    /// False if he is to answer like anybody else.
    bool customClickResponse();

    void onOver(const std::string& state) override;
    void onKeyPoint(const std::string& state) override;

private:
    void play(const char* state);
    void playOnce(const char* state);
    void holdGift();
    void passTime();

    void showStuffFly(int coin, int zeus);
    void accountFor(const Salary& salary);
    void showGainAnimEffect(SalaryType type, int coin, int zeus);
    void showWalletFullInfo();

    CampGround& ground_;
    RefPtr<PumpkinNPC> npc_;
};

}  // namespace vh
