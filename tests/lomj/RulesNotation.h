#pragma once
// Short text notation for tiles in the rules tests: digits followed by their
// suit letter, m characters, p dots, s bamboos, z honours (1-7 east, south,
// west, north, red, green, white), and X for the probe tile. "123m 45p 77z"
// reads as 0x11 0x12 0x13 0x24 0x25 0x47 0x47, in the order written.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lomj/models/core/Card.h"

namespace rulestest {

lomj::CardList tiles(std::string_view text);
std::string text(const lomj::CardList& list);
// "(discard: waits) (discard: waits) ..." for finder results.
std::string text(const lomj::CardList& discards, const std::vector<lomj::CardList>& waits);

}  // namespace rulestest
