import QtQuick
import QtQuick.Dialogs
import Athletics

// The desktop's file dialog of a page's photo importer.
Item {
    id: picker
    property ImportImageFromGallery importer
    FileDialog {
        id: dialog
        objectName: "photoFileDialog"
        title: "Choose a photo"
        // The page is made before it is put into the window.
        parentWindow: picker.Window.window
        nameFilters: picker.importer ? picker.importer.nameFilters : []
        onAccepted: if (picker.importer) picker.importer.fileSelected(dialog.selectedFile)
        onRejected: if (picker.importer) picker.importer.browseCancelled()
    }
    Connections {
        target: picker.importer
        function onBrowseRequested() { if (picker.importer.canOpenFileDialog(picker)) dialog.open() }
    }
}
