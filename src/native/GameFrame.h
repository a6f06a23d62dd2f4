#pragma once
// The native game frame: the base of the game's protocol client. It carries
// the game's packets over a transport, keeps the frame's table state (free
// or playing) and raises the frame's events to the handlers registered with
// RegisterScriptHandler. Received packets and the table's user events arrive
// through the transport's GameFrameLink on a later main-thread step; a
// handler that throws is caught and logged so the frame keeps delivering.
//
// Event arguments (EventArgs): the user events (come, sit, ready, left,
// look-on, play, offline, reconnected, update) carry the RoomUser; chat
// carries a ChatRecord; dismissal, kicks and the safe stand-up a number;
// the stand-up request (applicant RoomUser, text, seconds left, answer text:
// one character per chair read from the end, "0" = agreed); the stand-up
// answer (2 agreed or 1 refused, the answering RoomUser).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "native/ClientPacket.h"
#include "native/EventArg.h"
#include "native/ServerPacket.h"

namespace native {

class GameFrameTransport;
class GameTable;
class RoomSession;
class RoomUser;

class GameFrame {
public:
    // Values are ours; the names are the ones the game binds.
    enum class EventType : int {
        FRAME_INIT_COMPLETE = 1,
        EVENT_USER_COME,
        EVENT_USER_SIT,
        EVENT_USER_READY,
        EVENT_KICKED_BY_SYSTEM,
        EVENT_USER_LEFT,
        EVENT_USER_LOOKON,
        EVENT_USER_PLAY,
        EVENT_USER_OFFLINE,
        EVENT_USER_RECONNECTED,
        EVENT_USER_UPDATE,
        EVENT_USER_CHAT,
        EVENT_GAME_DISMISS,
        EVENT_PLAYER_CALL,
        EVENT_KICKED_BY_MASTER,
        EVENT_KICKED_BY_USER,
        EVENT_SYS_MSG,
        EVENT_COMPLAIN,
        EVENT_SAFE_STAND_UP,
        EVENT_STAND_UP_REQ,
        EVENT_STAND_UP_ANS,
        EVENT_FRAME_RESET,
        EVENT_FRAME_REINIT,
        EVENT_GAME_OPCODE,
        EVENT_GAME_SCENE_OPCODE,
    };

    static constexpr int GAME_SCENE_FREE = 0;
    static constexpr int GAME_SCENE_PLAYING = 100;
    static constexpr std::uint16_t INVALID_CHAIR_ID = 65535;

    using PacketHandler = std::function<void(const ServerPacket&)>;
    using Handler = std::function<void()>;
    using EventHandler = std::function<void(const EventArgs&)>;

    // The record of EVENT_USER_CHAT.
    struct ChatRecord {
        std::string msg;
        std::shared_ptr<RoomUser> sendUser;
    };

    explicit GameFrame(std::shared_ptr<GameFrameTransport> transport);
    // Binds to the carrier the room session's table service gives; without
    // one the frame sends nothing.
    explicit GameFrame(const std::shared_ptr<RoomSession>& session);
    virtual ~GameFrame();
    GameFrame(const GameFrame&) = delete;
    GameFrame& operator=(const GameFrame&) = delete;

    // One handler per event; a second registration replaces the first and an
    // empty handler removes it. Packet events take the packet, the others
    // handled here take nothing.
    void RegisterScriptHandler(EventType type, PacketHandler handler);
    void RegisterScriptHandler(EventType type, Handler handler);
    void RegisterScriptHandler(EventType type, EventHandler handler);
    void UnregisterScriptHandler();

    int GetGameScene() const { return gameScene_; }
    void SetGameScene(int scene) { gameScene_ = scene; }

    // The chair of the frame's own user, INVALID_CHAIR_ID when there is none.
    std::uint16_t GetMyChairId() const;
    // The own user at the table, its table, the private room's current
    // round (0 before the first hand) and its owner; absent, null or 0
    // without a seat.
    std::shared_ptr<RoomUser> GetMyself() const;
    std::shared_ptr<GameTable> GetTable() const;
    int GetCurrentRound() const;
    std::int64_t GetOwnerUserId() const;

    // False (and nothing sent) once purged.
    bool SendGamePacket(const ClientPacket& packet);
    bool SendFrameInit(bool lookOn, const ClientPacket& packet);
    // Table requests of the own user: ready, a chat line to the table,
    // leaving the seat, applying for a private room's dismissal, and a vote
    // on the application of the given chair.
    bool SendGetReady();
    bool SendUserChat(int kind, const std::string& text, int flags);
    bool SendSafeStandUp();
    bool SendStandUpReq(const std::string& text);
    bool SendStandUpAns(std::uint16_t applicantChair, bool agree);

    // Releases the transport; nothing is sent or delivered afterwards.
    void Purge();
    bool IsPurged() const { return transport_ == nullptr; }

private:
    friend class GameFrameLink;
    void receiveGamePacket(const ServerPacket& packet);
    void receiveScenePacket(std::uint8_t gameScene, const ServerPacket& packet);
    void receiveInitComplete();
    void receiveEvent(EventType type, const EventArgs& args);
    void raise(EventType type, const ServerPacket* packet, const EventArgs* args = nullptr);
    bool withTransport(const char* what, const std::function<void(GameFrameTransport&)>& fn);

    std::shared_ptr<GameFrameTransport> transport_;
    std::shared_ptr<int> alive_;
    std::map<EventType, PacketHandler> packetHandlers_;
    std::map<EventType, Handler> handlers_;
    std::map<EventType, EventHandler> eventHandlers_;
    int gameScene_ = GAME_SCENE_FREE;
};

}  // namespace native
