#include "core/binary_link/game_net.h"

#include <numeric>
#include <system_error>

#include "util/buf_lib.h"
#include "util/hstring.h"
#include "util/json_util.h"
#include "util/spara.h"
#include "util/time_util.h"

namespace vh {
namespace {

enum class AccountKind { Name = 1, Email = 2 };

uint32_t foldToShortKey(std::string_view sessionKey) {
    constexpr uint32_t kMultiplier = 131;
    uint32_t key = 0;
    for (const char byte : sessionKey) key = key * kMultiplier + static_cast<uint8_t>(byte);
    return key;
}

}  // namespace

GameNet GameNet::_instance;

bool GameNet::start() {
    if (core_) return false;

    try {
        core_ = std::make_unique<GameNetImpl>(NetCallback{this, &GameNet::filterReponse});
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

NetResult GameNet::request(NetCommand command, const Json::Value& json, NetCallback callback) {
    return core_ ? core_->request(command, json, std::move(callback)) : NetResult::Refused;
}

NetResult GameNet::reqDefAuth(const std::string& name, const Passwd& passwd, NetCallback callback) {
    passwd_ = passwd;

    const int now = getCurrentTimeInSec();
    const auto kind = name.find('@') == name.npos ? AccountKind::Name : AccountKind::Email;
    const Json::Value body = JsonUtil::object({
        {SPara::kType, kind},
        {SPara::kName, name},
        {SPara::kTime, now},
        {SPara::kSkey, makeAuthKey(name, passwd.bin, now)},
    });
    return request(NetCommand::Auth, body, std::move(callback));
}

NetResult GameNet::reqDefLogin(NetCallback callback) {
    if (!core_) return NetResult::Refused;

    loginSentAt_ = getCurrentTimeInSec();
    const LoginKey key{static_cast<uint32_t>(loginSentAt_), static_cast<uint32_t>(core_->userId())};
    const std::string proof = KtLib::BufLib::strHex(encodeLoginKey(key, sessionKey_));

    const NetResult result =
        request(NetCommand::Login, JsonUtil::object({{SPara::kKey, proof}}), std::move(callback));
    // A refused login gets no reply to clear the flag, so only a sent one counts as logging in.
    loggingIn_ = result == NetResult::Ok;
    return result;
}

int GameNet::serverTime() const {
    return serverTimeOffset_ + getCurrentTimeInSec();
}

void GameNet::filterReponse(NetResponse& response) {
    if (response.command == NetCommand::Auth && response.result == NetResult::Ok) {
        if (!readAuthReply(response.json)) response.result = NetResult::BadAuthReply;
    }
    if (response.command == NetCommand::Login) readLoginReply(response);

    if (response.result != NetResult::Ok) {
        if (authenticated_ && !loggingIn_ && response.command != NetCommand::Login) reqDefLogin({});
        ++errorCount_;
    }

    for (const RspFilter filter : std::vector(filters_)) {
        if (!response.handled) filter(response);
    }
}

bool GameNet::readAuthReply(const Json::Value& reply) {
    const Json::Value& userId = JsonUtil::member(reply, SPara::kUid);
    const Json::Value& maskedKey = JsonUtil::member(reply, SPara::kSSkey);
    const Json::Value& logicServer = JsonUtil::member(reply, "logicsvr");
    if (!JsonUtil::isInt(userId) || !maskedKey.isString() || !logicServer.isString()) return false;

    sessionKey_ = str_xor(KtLib::BufLib::hex2bin(maskedKey.asString()), passwd_.bin);
    core_->setUser(JsonUtil::asInt(userId), foldToShortKey(sessionKey_));

    const HString address = logicServer.asString();
    NetConfig::instance().servers[NetConfig::Channel::Logic] = {address.first_token(":"),
                                                                address.last_token(":").to<int>()};
    authenticated_ = true;
    return true;
}

void GameNet::readLoginReply(const NetResponse& response) {
    loggingIn_ = false;
    if (response.result != NetResult::Ok) return;

    const int64_t midpoint = std::midpoint(loginSentAt_, getCurrentTimeInSec());
    serverTimeOffset_ = static_cast<int>(JsonUtil::getInt(response.json, SPara::kTime) - midpoint);
}

NetResult MyAsyncRequest::getSpecifiedData(const std::vector<std::string>& keys,
                                           NetCallback initiate) {
    const Json::Value body = JsonUtil::object({{SPara::kKeys, keys}});
    return GameNet::_instance.request(NetCommand::QueryData, body, std::move(initiate));
}

NetResult MyAsyncRequest::getAllData(NetCallback sync) {
    const Json::Value body = JsonUtil::object({{SPara::kKeys, "all"}});
    return GameNet::_instance.request(NetCommand::QueryData, body, std::move(sync));
}

NetResult MyAsyncRequest::pickCoin(NetCallback sync) {
    return GameNet::_instance.request(NetCommand::PickCoin, JsonUtil::array(), std::move(sync));
}

}  // namespace vh
