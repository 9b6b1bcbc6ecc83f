import QtQuick
import Athletics

// Everything on the page is a C++-made child; the view only hosts them.
NotificationPromptScreen {
}
