import QtQuick
import Athletics

// Everything the welcome screen shows is its C++ children.
WelcomeMain {
}
