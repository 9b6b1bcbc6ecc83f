import QtQuick
import Athletics

NewsDetailScreen {}
