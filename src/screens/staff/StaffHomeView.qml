import QtQuick
import Athletics

// The directory draws through its children: strip, header and navigator.
StaffHome {
}
