import QtQuick
import Athletics

// The red one-line message of a form.
Text {
    property AccountForm page
    objectName: "errorLabel"
    width: page ? page.width : 0
    text: page ? page.styledErrorText : ""
    textFormat: Text.RichText
    color: "#FF0000"
    font.family: "OpenSansLight"
    font.pixelSize: Math.max(1, 40 * (page ? page.u : 1))
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
