import QtQuick
import Athletics

// The drawer: its panel and title are C++ children; the row column is drawn here.
MenuDrawerView {
    id: root
    MenuDrawerRowColumn {
        drawer: root
    }
}
