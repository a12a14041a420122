#pragma once

#include <memory>
#include <vector>

#include "core/net/reply.h"

namespace vh {

class ChatRequest;
class ClassType;

struct DonateUnit {
    bool operator==(const DonateUnit&) const = default;

    const ClassType* type = nullptr;
    int count = 0;
};

/// Soldiers who left or came, kept on the blackboard until the camp has shown them marching: under
/// "donate_unit_type" with the event "msg_donate_finished", and under "pa_fetch_ut" with
/// "fetch_donate_finished".
using DonateUnitPack = std::vector<DonateUnit>;

/// Gives soldiers to the league's members, and takes in those that they gave.
class DonateHelper : public Trackable {
public:
    /// Receives the key of the text that says why the player cannot give, or null if he can.
    using Answer = Callback<void(const char* refusalKey)>;

    static DonateHelper* getInstance();

    /// Fetches the league's requests, to learn whether this one still takes soldiers.
    void donate(std::shared_ptr<ChatRequest> request, Answer onAnswer);

    /// Whether the request takes one of the player's soldiers of that class.
    static bool canDonate(const ChatRequest& request, const ClassType* type);
    /// Gives one, if it does. If the player has been put out of the league meanwhile, the soldier
    /// comes back, a box tells him, and then `onPutOut`.
    static void postDonateRequest(ChatRequest& request, const ClassType* type,
                                  Callback<void()> onPutOut = {});

    /// Takes as many of the mailed soldiers as there is room for.
    static void dealDonateMails(const Json::Value& mails);
    /// The class in which a donated soldier arrives; null for one that is no troop.
    static const ClassType* getRecievedSoldier(int classId);

private:
    void postQueryRequest();
    void onRequestCompleted(const Reply& reply);
    const char* findRefusal() const;

    std::shared_ptr<ChatRequest> request_;
    Answer onAnswer_;
};

}  // namespace vh
