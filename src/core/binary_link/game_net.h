#pragma once

#include <memory>

#include "core/binary_link/game_net_impl.h"
#include "core/binary_link/net_credentials.h"

namespace vh {

/// The binary link as the game would use it: authentication, login, and a new login after a
/// failure.
class GameNet : public Trackable {
public:
    using RspFilter = void (*)(NetResponse&);

    static GameNet _instance;

    /// False if it runs already or its thread cannot start.
    bool start();

    NetResult request(NetCommand command, const Json::Value& json, NetCallback callback = {});
    NetResult reqDefAuth(const std::string& name, const Passwd& passwd, NetCallback callback);
    NetResult reqDefLogin(NetCallback callback);

    void addRspFilter(RspFilter filter) { filters_.push_back(filter); }
    void removeRspFilter(RspFilter filter) { std::erase(filters_, filter); }

    int serverTime() const;
    int errorCount() const { return errorCount_; }

private:
    void filterReponse(NetResponse& response);
    bool readAuthReply(const Json::Value& reply);
    void readLoginReply(const NetResponse& response);

    std::unique_ptr<GameNetImpl> core_;
    Passwd passwd_;
    std::string sessionKey_;
    std::vector<RspFilter> filters_;
    int errorCount_ = 0;
    bool loggingIn_ = false;
    bool authenticated_ = false;
    int loginSentAt_ = 0;
    int serverTimeOffset_ = 0;
};

/// The player model's requests on the binary link. The model passes what to run on the reply.
class MyAsyncRequest {
public:
    static NetResult getSpecifiedData(const std::vector<std::string>& keys, NetCallback initiate);
    static NetResult getAllData(NetCallback sync);
    static NetResult syncData(NetCallback sync) { return getAllData(std::move(sync)); }
    static NetResult pickCoin(NetCallback sync);
};

}  // namespace vh
