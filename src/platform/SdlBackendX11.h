// Inside the platform: what the SDL back end asks of Xlib itself.
#pragma once

namespace platform::detail {

// The program's exit status when the window's display goes away under it.
inline constexpr int kDisplayLostStatus = 1;
// From now on a lost connection to the X server ends the program at once, with a message naming
// `title` on stderr and kDisplayLostStatus.
void EndWhenTheX11DisplayGoes(const char* title);

}  // namespace platform::detail
