#pragma once

#include "game/camp/ground/countdown_board.h"

namespace vh {

class ClassType;

/// Shows whom a queue is training, or a cup of coffee while it is idle.
class RecruitBoard : public CountdownBoard {
public:
    static RecruitBoard* create(int queue) { return engine::create<RecruitBoard>(queue); }
    bool init(int queue);

    void update(float dt) override;
    void showDesc(engine::Node* sender);

private:
    int queue_ = 0;
    const ClassType* shownClass_ = nullptr;
};

}  // namespace vh
