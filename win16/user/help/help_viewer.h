// What the help viewer offers start-up: forgetting its window and topic.
#pragma once

namespace win16::user::help {

void ResetHelpViewer();

} // namespace win16::user::help
