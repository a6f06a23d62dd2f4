#pragma once
// What a GameFrame sends through. The frame itself only keeps the table
// state and dispatches events; whatever carries its packets (a test double
// now, the local table service later) implements this interface and answers
// through the GameFrameLink it is handed, which delivers on a later step.
#include <cstdint>
#include <memory>
#include <string>

namespace native {

class ClientPacket;
class GameFrameLink;
class GameTable;
class RoomUser;

class GameFrameTransport {
public:
    virtual ~GameFrameTransport() = default;

    // Called once when the frame binds to the transport; the link stays
    // usable (and harmless) after the frame is gone.
    virtual void attach(const GameFrameLink& link) = 0;

    // A game request (sub-opcodes 1-5).
    virtual void sendGamePacket(const ClientPacket& packet) = 0;
    // The init request; the transport answers with the scene packet, then
    // the init-complete event.
    virtual void sendFrameInit(bool lookOn, const ClientPacket& packet) = 0;

    // The chair of the frame's own user, 65535 when it has none yet.
    virtual std::uint16_t myChairId() const = 0;

    // The own user, its table, the private room's round and owner id.
    virtual std::shared_ptr<RoomUser> myself() const { return nullptr; }
    virtual std::shared_ptr<GameTable> table() const { return nullptr; }
    virtual int currentRound() const { return 0; }
    virtual std::int64_t ownerUserId() const { return 0; }

    // Table requests of the frame's own user. A transport that carries no
    // table ignores them.
    virtual void sendGetReady() {}
    virtual void sendUserChat(int kind, const std::string& text, int flags) { (void)kind, (void)text, (void)flags; }
    virtual void sendSafeStandUp() {}
    virtual void sendStandUpReq(const std::string& text) { (void)text; }
    virtual void sendStandUpAns(std::uint16_t applicantChair, bool agree) { (void)applicantChair, (void)agree; }

    // The frame is released (GameFrame::Purge).
    virtual void detach() = 0;
};

}  // namespace native
