#pragma once

#include <memory>

namespace vh {

class BattleManager;
class ReplayData;

/// Sets a fight up from a record, and hands it the recorded inputs when their steps come.
class ReplayPlayer {
public:
    void prepare(BattleManager& battle, std::shared_ptr<ReplayData> data);
    void update(int step);

private:
    BattleManager* battle_ = nullptr;
    std::shared_ptr<ReplayData> data_;
    std::size_t nextInput_ = 0;
};

}  // namespace vh
