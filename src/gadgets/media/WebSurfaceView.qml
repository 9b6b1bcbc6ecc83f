import QtQuick
import Athletics

WebSurface {
    id: root
    WebEngineBody { surface: root }
}
