// The named constants a script may use in style expressions: window, dialog,
// edit, static, button, list box, combo box and scroll bar styles, with their
// documented values.
#pragma once

#include <cstdint>
#include <string_view>

namespace rc {

bool LookupConstant(std::string_view name, std::uint32_t& value);

} // namespace rc
