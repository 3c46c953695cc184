// The named constants a script may use in expressions: window, dialog, edit,
// static, button, list box, combo box and scroll bar styles and the dialog
// manager's IDOK and IDCANCEL, with their documented values.
#pragma once

#include <cstdint>
#include <string_view>

namespace rc {

bool LookupConstant(std::string_view name, std::uint32_t& value);

} // namespace rc
