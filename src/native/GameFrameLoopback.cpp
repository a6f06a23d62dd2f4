/*
 * Appends each request to sent_ in call order; the init flag tells the two kinds apart.
 */
#include "native/GameFrameLoopback.h"

namespace native {

void GameFrameLoopback::sendGamePacket(const ClientPacket& packet) {
    sent_.push_back(Sent{false, false, packet});
}

void GameFrameLoopback::sendFrameInit(bool lookOn, const ClientPacket& packet) {
    sent_.push_back(Sent{true, lookOn, packet});
}

}  // namespace native
