/*
 * Holds the single Vibrator, built on the first instance() call.
 */
#include "engine/Vibrator.h"

namespace engine {

Vibrator& Vibrator::instance() {
    static Vibrator vibrator;
    return vibrator;
}

}  // namespace engine
