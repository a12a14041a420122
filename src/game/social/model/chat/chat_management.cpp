/*
 * Runs the world and league chats between the real-time link and the listeners. What arrives waits
 * in inbox_ until update() collects it on the game's frame, receive() sorts it by label, and
 * apply() changes the log concerned. League deliveries pass through leagueBacklog_ until the
 * player is known to be in a league. Typed lines wait in unsent_ until there is a connection.
 * update() also tells the listeners of changes, once a frame, and reconnects by reconnectTimer_
 * when the link is closed.
 */
#include "game/social/model/chat/chat_management.h"

#include <algorithm>
#include <utility>

#include "core/scene/scene_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/social/model/chat/chat_help_records.h"

namespace vh {
namespace {

// Given to inbox_ with each subscription or question and returned with the delivery, so that
// receive() knows what the body holds.
enum Label { kConnected, kMessage, kChange, kLeagueHistory, kWorldHistory, kLeagueLineRefused };

constexpr float kSecondsAfterLoss = 30;
constexpr int kHistoryPage = 20;
constexpr int kWorldChannelId = 1;

Json::Value leagueChannel() {
    return JsonUtil::object(
        {{"channelType", ChatChannel::League}, {"channelId", leagues().getMyLeagueId()}});
}

Json::Value worldChannel() {
    return JsonUtil::object({{"channelType", ChatChannel::World}, {"channelId", kWorldChannelId}});
}

// Takes the channel by value, because the fields of the question are added to it.
void askForLatest(RealtimeInbox& inbox, Json::Value channel, Label label) {
    JsonBuilderRef(channel).set("seq", 0).set("count", kHistoryPage);
    inbox.ask("chat.chatHandler.getHistory", channel, label);
}

}  // namespace

ChatManagement* ChatManagement::SharedManager() {
    static auto* const manager = new ChatManagement;  // Outlives the network thread.
    return manager;
}

void ChatManagement::reset() {
    // The result is dropped on purpose: what was still waiting must not reach the emptied logs.
    inbox_->collect();
    leagueBacklog_.clear();
    unsent_.clear();
    league_ = world_ = {};
    worldChatCD_ = 0;
    // The listeners hear of the emptied logs at the next update(), not from here.
    dataChanged_ = true;
}

// Every frame

void ChatManagement::update(float dt) {
    // Until the hero is known nothing is collected, so deliveries stay in the inbox.
    if (player().getHeroId() < 0) return;

    // The cooldown rests while a world line is unsent, since it starts afresh when that line goes
    // out.
    if (!holdsAWorldLine()) worldChatCD_ = std::max(worldChatCD_ - dt, 0.0f);
    for (RealtimeInbox::Delivery& delivery : inbox_->collect()) receive(std::move(delivery));
    sendUnsentLines();

    dataChanged_ |= world_.update(dt);
    // Records read the player's league as they are built, as ChatRequest does with its leagueId,
    // so the backlog is not applied before that is known.
    if (player().getPlayerId() != -1 && leagues().isInLeague()) updateLeagueChat(dt);
    // The flag is cleared before the call, so a change made by a listener is announced in the next
    // frame rather than lost.
    if (std::exchange(dataChanged_, false)) notifyAll();

    keepConnected(dt);
}

void ChatManagement::receive(RealtimeInbox::Delivery delivery) {
    switch (delivery.label) {
        case kConnected:
            askHistory();
            askWorldChatHistory();
            return;
        case kWorldHistory: return apply(delivery, world_);
        case kLeagueHistory:
            // A page that arrives after the player has left the league is dropped, whereas single
            // messages are kept in the backlog.
            if (leagues().isInLeague()) leagueBacklog_.push_back(std::move(delivery));
            return;
        case kLeagueLineRefused: return onLeagueLineRefused(delivery.body);
        default: break;
    }

    // Messages and changes take the same route, so a change looks for its record in the log that
    // received it. Without a destination neither line below applies and the delivery is dropped.
    const auto destination = ChatLog::destinationOf(delivery.body);
    if (destination == ChatChannel::World) apply(delivery, world_);
    if (destination == ChatChannel::League) leagueBacklog_.push_back(std::move(delivery));
}

void ChatManagement::updateLeagueChat(float dt) {
    // Applied in order of arrival, so that a change finds the message that came before it.
    for (const auto& delivery : std::exchange(leagueBacklog_, {})) apply(delivery, league_);
    dataChanged_ |= league_.update(dt);
}

void ChatManagement::apply(const RealtimeInbox::Delivery& delivery, ChatLog& log) {
    const auto& [label, body] = delivery;

    if (label == kMessage) {
        dataChanged_ |= log.add(body);
    } else if (label == kChange) {
        dataChanged_ |= log.alter(body);
    } else {
        // The remaining labels that get here are the two histories, whose page replaces the whole
        // log.
        dataChanged_ |= log.replace(JsonUtil::member(body, "msgs"));
    }
}

// The connection

void ChatManagement::connectPvP(const std::shared_ptr<PomeloClient>& client) {
    inbox_->setClient(client);
    // Both subscriptions are made before kConnected is posted, so the histories are asked for only
    // once new lines are being heard.
    inbox_->listen("chat.msg", kMessage);
    inbox_->listen("chat.alterHistory", kChange);

    // This is the network thread, which may not ask which league's history is wanted.
    inbox_->post(kConnected);
}

void ChatManagement::disconnectPvP() {
    // The delay is set first: with the client gone and the timer run out, keepConnected() could
    // reconnect at once from the other thread.
    delayConnect();
    inbox_->setClient(nullptr);
}

void ChatManagement::delayConnect() {
    reconnectTimer_ = kSecondsAfterLoss;
}

void ChatManagement::connectNow() {
    // The timer is at zero, so the next update() that finds the link closed tries at once.
    if (!inbox_->isOpen()) reconnectTimer_ = 0;
}

void ChatManagement::appEnterForeground() {
    // Replaces whatever wait was left, including the longer one after a loss.
    reconnectTimer_ = kRetrySeconds;
}

void ChatManagement::keepConnected(float dt) {
    // The timer rests meanwhile: a client closes a moment before its loss is reported, and a timer
    // that had run out would then reconnect without the delay.
    if (inbox_->isOpen()) return;

    // One atomic step, so that a delay from the network thread is not overwritten.
    if ((reconnectTimer_ -= dt) > 0) return;

    // Set again before the attempt, so that one which fails, or is skipped because of the scene,
    // is followed by another after kRetrySeconds.
    reconnectTimer_ = kRetrySeconds;
    if (inbox_->hasClient()) PvPconnector::SharedManager()->destoryClient();
    connect();
}

void ChatManagement::connect() {
    const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
    // In other scenes this attempt is passed over; keepConnected() comes back to it later.
    if (scene != SceneType::Camp && scene != SceneType::Map) return;

    PvPconnector::SharedManager()->connectInBackground(
        {player().pvpServerHost, player().pvpServerPort, player().getSessionID()});
}

void ChatManagement::askHistory() {
    if (leagues().isInLeague()) askForLatest(*inbox_, leagueChannel(), kLeagueHistory);
}

void ChatManagement::askWorldChatHistory() {
    askForLatest(*inbox_, worldChannel(), kWorldHistory);
}

// Sending

void ChatManagement::sendMessage(const std::string& text) {
    // Outside a league the line is discarded, not queued.
    if (!leagues().isInLeague()) return;
    unsent_.push_back({ChatChannel::League, text});
    sendUnsentLines();
}

void ChatManagement::sendWorldChatMessage(const std::string& text) {
    unsent_.push_back({ChatChannel::World, text});
    // Starts the wait as soon as the line is typed, even if it cannot be sent yet;
    // sendUnsentLines() starts it anew on sending.
    resetWorldChatCD();
    sendUnsentLines();
}

bool ChatManagement::holdsAWorldLine() const {
    return std::ranges::count(unsent_, ChatChannel::World, &UnsentLine::channel) > 0;
}

void ChatManagement::sendUnsentLines() {
    if (unsent_.empty() || !isConnected()) return;

    // The queue is emptied before the lines go out in the order typed, so none is sent twice.
    for (const auto& [channel, text] : std::exchange(unsent_, {})) {
        if (channel == ChatChannel::World) {
            send(worldChannel(), text);
            // The server's wait runs from the line's arrival.
            resetWorldChatCD();
        } else if (leagues().isInLeague()) {
            // The player may have left the league since typing, in which case the line is dropped
            // here.
            send(leagueChannel(), text, kLeagueLineRefused);
        }
    }
}

void ChatManagement::send(Json::Value channel, const std::string& text,
                          std::optional<int> refusalLabel) {
    JsonBuilderRef(channel)
        .set("msgType", ChatMsgType::Text)
        .set("content", text)
        .set("toPlayerId", Json::Value());
    // With a label, a refusal comes back as a delivery and reaches onLeagueLineRefused(). World
    // lines are sent without one.
    if (refusalLabel) return inbox_->tell("chat.chatHandler.send", channel, *refusalLabel);
    inbox_->tell("chat.chatHandler.send", channel);
}

void ChatManagement::onLeagueLineRefused(const Json::Value& refusal) {
    // A member put out of the league while his chat stood open: his line reached nobody.
    const bool putOut =
        refusal.isObject() && JsonUtil::getInt(refusal, "code") == LeagueManager::kNotInLeague;
    // Reported only while the game still takes the player for a member; otherwise there is nothing
    // to correct.
    if (putOut && leagues().isInLeague()) leagues().reportPutOut();
}

void ChatManagement::resetWorldChatCD() {
    worldChatCD_ = ItemConfigs::sharedConfigs().worldChatCooldown;
}

void ChatManagement::catchUp(int elapsedSeconds) {
    // Takes off time that update() has not counted: 10 s of cooldown less 4 s elapsed leaves 6. A
    // negative span would lengthen the wait and is ignored, and an unsent world line holds the
    // cooldown as it does in update().
    if (elapsedSeconds > 0 && !holdsAWorldLine())
        worldChatCD_ = std::max(worldChatCD_ - elapsedSeconds, 0.0f);
}

// The lines

void ChatManagement::addMessageByJson(const Json::Value& message) {
    // Goes through the inbox like a line from the server, so it is routed and shown at the next
    // update() that collects.
    inbox_->post(kMessage, message);
}

void ChatManagement::refreshDonateStatus() {
    for (const ChatRecordPtr& record : league_.records) {
        // Closing a request here only starts its fade, so the vector does not change under the
        // loop.
        if (auto* request = dynamic_cast<ChatRequest*>(record.get()))
            request->refreshDonateStatus();
    }
}

void ChatManagement::removeCompletedSpellData() {
    std::erase_if(league_.records, [](const ChatRecordPtr& record) {
        const auto* upgrade = dynamic_cast<const ChatLeagueSpellSpeedupData*>(record.get());
        // An upgrade at exactly zero stays, by the same limit as in makeSpellSpeedup().
        return upgrade && upgrade->remainTime < 0;
    });
    dataChanged_ = true;
}

void ChatManagement::onMyLeagueChanged() {
    // Without a client there is nobody to ask; the history is then requested when kConnected
    // arrives.
    if (!inbox_->hasClient()) return;

    askHistory();
    // The mark belongs to the former league's lines. At -1 it lies below every id from zero up, so
    // the new league's lines can count as unread.
    LocalServer::Instance()->setLastChatMessage(-1);
    LocalServer::Instance()->upload(false);
}

// Read marks

bool ChatManagement::hasNewLeagueChatMessage() const {
    // league_ keeps its lines after the player leaves, so membership has to be checked as well.
    return leagues().isInLeague() &&
           league_.hasUnreadAfter(LocalServer::Instance()->getLastChatMessage());
}

bool ChatManagement::hasNewWorldMessage() const {
    return world_.hasUnreadAfter(LocalServer::Instance()->getLastWorldChatMessage());
}

void ChatManagement::markAllMessageRead() const {
    // An empty log stores -1, which leaves whatever arrives next unread.
    LocalServer::Instance()->setLastChatMessage(league_.lastMsgId());
    LocalServer::Instance()->upload(false);
}

void ChatManagement::markAllWorldMessageRead() const {
    // The world chat has a mark of its own, so reading one chat leaves the other's badge alone.
    LocalServer::Instance()->setLastWorldChatMessage(world_.lastMsgId());
    LocalServer::Instance()->upload(false);
}

}  // namespace vh
