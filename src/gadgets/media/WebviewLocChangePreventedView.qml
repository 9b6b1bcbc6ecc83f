import QtQuick
import Athletics

WebviewLocChangePrevented {
    id: root
    WebEngineBody { surface: root }
}
