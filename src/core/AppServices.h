#pragma once

class QGuiApplication;

// Connects the app-wide services to each other and to the application's life
// cycle, once at start: the stage hears "activate" and "deactivate", the
// diagnostics post reads the push facts, and uncaught errors reach the post.
namespace AppServices {
void connect(QGuiApplication &app);
}
