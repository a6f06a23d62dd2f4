/*
 * Connects a game's handlers to a room's transport in both directions. Outgoing calls go to
 * transport_, and return false with a log line once it is gone. Incoming packets and events enter
 * through the receive methods, which drop them after a purge, and reach the handlers through
 * raise. Handlers sit in three tables by signature, and raise runs at most one per event. Purge,
 * also run by the destructor, ends both directions.
 */
#include "native/GameFrame.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "native/GameFrameLink.h"
#include "native/GameFrameTransport.h"
#include "native/GameTable.h"
#include "native/RoomSession.h"
#include "native/RoomUser.h"

namespace native {

GameFrame::GameFrame(std::shared_ptr<GameFrameTransport> transport)
    : transport_(std::move(transport)), alive_(std::make_shared<int>(0)) {
    // The link carries the alive_ token beside the frame pointer, so Purge can cut it off by
    // replacing the token.
    if (transport_) transport_->attach(GameFrameLink(this, alive_));
}

// A null session gives a frame without a transport, whose sends all return false.
GameFrame::GameFrame(const std::shared_ptr<RoomSession>& session)
    : GameFrame(session ? session->CreateFrameTransport() : nullptr) {}

GameFrame::~GameFrame() { Purge(); }

// The overloads fill separate tables, so registering one kind leaves a handler of another kind for
// the same type in place; an empty handler erases only its own kind.
void GameFrame::RegisterScriptHandler(EventType type, PacketHandler handler) {
    if (handler)
        packetHandlers_[type] = std::move(handler);
    else
        packetHandlers_.erase(type);
}

void GameFrame::RegisterScriptHandler(EventType type, Handler handler) {
    if (handler)
        handlers_[type] = std::move(handler);
    else
        handlers_.erase(type);
}

void GameFrame::RegisterScriptHandler(EventType type, EventHandler handler) {
    if (handler)
        eventHandlers_[type] = std::move(handler);
    else
        eventHandlers_.erase(type);
}

void GameFrame::UnregisterScriptHandler() {
    packetHandlers_.clear();
    handlers_.clear();
    eventHandlers_.clear();
}

std::shared_ptr<RoomUser> GameFrame::GetMyself() const { return transport_ ? transport_->myself() : nullptr; }
std::shared_ptr<GameTable> GameFrame::GetTable() const { return transport_ ? transport_->table() : nullptr; }
int GameFrame::GetCurrentRound() const { return transport_ ? transport_->currentRound() : 0; }
std::int64_t GameFrame::GetOwnerUserId() const { return transport_ ? transport_->ownerUserId() : 0; }

std::uint16_t GameFrame::GetMyChairId() const {
    return transport_ ? transport_->myChairId() : INVALID_CHAIR_ID;
}

bool GameFrame::SendGamePacket(const ClientPacket& packet) {
    if (!transport_) {
        engine::Log::line("GameFrame: packet " + std::to_string(packet.GetSubOpcode()) +
                          " not sent, the frame is released");
        return false;
    }
    transport_->sendGamePacket(packet);
    return true;
}

bool GameFrame::SendFrameInit(bool lookOn, const ClientPacket& packet) {
    if (!transport_) {
        engine::Log::line("GameFrame: init request not sent, the frame is released");
        return false;
    }
    transport_->sendFrameInit(lookOn, packet);
    return true;
}

// fn runs before the return, so the callers' lambdas may capture their arguments by reference.
// True means the transport was called, not that anything arrived.
bool GameFrame::withTransport(const char* what, const std::function<void(GameFrameTransport&)>& fn) {
    if (!transport_) {
        engine::Log::line(std::string("GameFrame: ") + what + " not sent, the frame is released");
        return false;
    }
    fn(*transport_);
    return true;
}

bool GameFrame::SendGetReady() {
    return withTransport("ready", [](GameFrameTransport& t) { t.sendGetReady(); });
}

bool GameFrame::SendUserChat(int kind, const std::string& text, int flags) {
    return withTransport("chat", [&](GameFrameTransport& t) { t.sendUserChat(kind, text, flags); });
}

bool GameFrame::SendSafeStandUp() {
    return withTransport("stand-up", [](GameFrameTransport& t) { t.sendSafeStandUp(); });
}

bool GameFrame::SendStandUpReq(const std::string& text) {
    return withTransport("dismissal request", [&](GameFrameTransport& t) { t.sendStandUpReq(text); });
}

bool GameFrame::SendStandUpAns(std::uint16_t applicantChair, bool agree) {
    return withTransport("dismissal answer", [&](GameFrameTransport& t) { t.sendStandUpAns(applicantChair, agree); });
}

void GameFrame::Purge() {
    // A new token: links handed out before the purge stop delivering.
    alive_ = std::make_shared<int>(0);
    // The move empties transport_ before detach runs, so a send made during detach already fails,
    // and a repeated Purge detaches nothing.
    if (auto transport = std::move(transport_)) transport->detach();
}

void GameFrame::receiveGamePacket(const ServerPacket& packet) {
    if (IsPurged()) return;
    raise(EventType::EVENT_GAME_OPCODE, &packet);
}

void GameFrame::receiveScenePacket(std::uint8_t gameScene, const ServerPacket& packet) {
    if (IsPurged()) return;
    // Stored before raise, so the new value is in place when the handler runs.
    gameScene_ = gameScene;
    raise(EventType::EVENT_GAME_SCENE_OPCODE, &packet);
}

void GameFrame::receiveInitComplete() {
    if (IsPurged()) return;
    raise(EventType::FRAME_INIT_COMPLETE, nullptr);
}

void GameFrame::receiveEvent(EventType type, const EventArgs& args) {
    if (IsPurged()) return;
    raise(type, nullptr, &args);
}

// A null packet marks a plain event: an EventHandler is tried first and ends the search, and a
// Handler, which gets no arguments, is the fallback. With both registered for FRAME_INIT_COMPLETE,
// only the EventHandler runs, given an empty list. A packet event looks only in packetHandlers_.
// An event with no match is dropped silently.
void GameFrame::raise(EventType type, const ServerPacket* packet, const EventArgs* args) {
    try {
        if (packet == nullptr) {
            auto it = eventHandlers_.find(type);
            if (it != eventHandlers_.end()) {
                // Called through a copy, because the handler may replace or clear its own table
                // entry while running.
                auto handler = it->second;
                static const EventArgs kNone;
                handler(args ? *args : kNone);
                return;
            }
        }
        if (packet != nullptr) {
            auto it = packetHandlers_.find(type);
            if (it == packetHandlers_.end()) return;
            auto handler = it->second;  // a handler may re-register itself
            handler(*packet);
        } else {
            auto it = handlers_.find(type);
            if (it == handlers_.end()) return;
            auto handler = it->second;
            handler();
        }
    } catch (const std::exception& e) {
        // The exception ends here, so a failing handler does not unwind into the code that
        // delivered the event.
        engine::Log::line("GameFrame: event " + std::to_string(static_cast<int>(type)) +
                          " handler failed: " + e.what());
    } catch (...) {
        engine::Log::line("GameFrame: event " + std::to_string(static_cast<int>(type)) +
                          " handler failed");
    }
}

}  // namespace native
