#pragma once
// Form encoding of URL query and POST body values: letters, digits and
// ". _ - *" stay, a space is "+", every other byte is "%XX". Decoding turns
// "+" into a space and "%XX" into its byte; a stray "%" stays as it is.
#include <string>
#include <string_view>

namespace engine {

class FormText {
public:
    static std::string encode(std::string_view text);
    static std::string decode(std::string_view text);
};

}  // namespace engine
