/*
 * Passes the game's sound and position calls on to the hall's global objects. Each call looks up
 * the global again and keeps no copy, so it is valid before the hall exists and after it is gone.
 */
#include "app/HallGameHost.h"

#include "hall/HallGlobals.h"
#include "hall/core/TazuAppHelper.h"
#include "hall/mgrs/AudioMgr.h"

namespace app {

// Without a hall (torn down) the switches read as on and nothing is stored.
bool HallGameHost::getBGMSwitch() { return hall::theAudioMgr ? hall::theAudioMgr->getBGMSwitch() : true; }

void HallGameHost::setBGMSwitch(bool on) {
    if (hall::theAudioMgr) hall::theAudioMgr->setBGMSwitch(on);
}

bool HallGameHost::getEffectSwitch() { return hall::theAudioMgr ? hall::theAudioMgr->getEffectSwitch() : true; }

void HallGameHost::setEffectSwitch(bool on) {
    if (hall::theAudioMgr) hall::theAudioMgr->setEffectSwitch(on);
}

void HallGameHost::setBGMVolume(int percent) {
    if (hall::theAudioMgr) hall::theAudioMgr->setBGMVolume(percent);
}

void HallGameHost::setEffectVolume(int percent) {
    if (hall::theAudioMgr) hall::theAudioMgr->setEffectVolume(percent);
}

// Without the helper both coordinates read 0.0, which a caller can't tell from a real position at
// zero.
double HallGameHost::getLatitude() { return hall::theTazuAppHelper ? hall::theTazuAppHelper->getLatitude() : 0.0; }

double HallGameHost::getLongitude() { return hall::theTazuAppHelper ? hall::theTazuAppHelper->getLongitude() : 0.0; }

}  // namespace app
