#pragma once

// What the app entry and the deep-link server, in the shell below, cannot make
// themselves: the frame with its screens, the school picker, the account
// session's watch of a session's end, and the sport section's check of a
// route. The app installs them once at start, as does every test program.
namespace EntryScreens {
void install();
} // namespace EntryScreens
