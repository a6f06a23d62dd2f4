#pragma once
// Payloads of the bus events that carry native objects (which do not fit a
// JSON record). The other records travel as nlohmann::json.
#include <memory>
#include <string>

namespace native {
class RoomUser;
}

namespace lomj {

// E_GAME_USER_CHAT: (text, sender's chair, sender).
struct ChatLinePayload {
    std::string text;
    int chair = -1;
    std::shared_ptr<native::RoomUser> sender;
};

// E_STAND_UP_REQ.
struct StandUpReqPayload {
    std::shared_ptr<native::RoomUser> user;
    std::string msg;
    int leftSecond = 0;
    std::string ansRequest;
};

// E_STAND_UP_ANS.
struct StandUpAnsPayload {
    int answer = 0;
    std::shared_ptr<native::RoomUser> disagreeUser;
};

}  // namespace lomj
