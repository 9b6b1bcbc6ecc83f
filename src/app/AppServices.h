#pragma once

class QGuiApplication;

// Connects the app-wide services to each other and to the application's life
// cycle, once at start: the stage hears "activate" and "deactivate", the
// diagnostics post reads the push facts, and uncaught errors reach the post.
namespace AppServices {
void connect(QGuiApplication &app);

// The app counts as active from launch, so its frame clock runs before any
// window has focus (a bare X server gives none) and the first focus is no
// "activate". After that the stage hears "deactivate" when the app leaves the
// active state and "activate" when it comes back, once each, around the frame
// clock. Connecting again starts over from launch.
void connectActivity(QGuiApplication &app);
} // namespace AppServices
