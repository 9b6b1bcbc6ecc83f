#pragma once

class QGuiApplication;

// Connects the app-wide services to each other and to the application's life
// cycle, once at start: the stage hears "activate" and "deactivate", the
// diagnostics post reads the push facts, and uncaught errors reach the post.
namespace AppServices {
void connect(QGuiApplication &app);

// The stage's "deactivate" when the app leaves the active state and
// "activate" when it comes back, once each, around the frame clock.
void connectActivity(QGuiApplication &app);
}
