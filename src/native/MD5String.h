#pragma once
// MD5 digest of a text as 32 lower-case hex digits: the request signatures
// of the web API and the empty-password check of guest accounts use it.
#include <string>
#include <string_view>

namespace native {

std::string MD5String(std::string_view text);

}  // namespace native
