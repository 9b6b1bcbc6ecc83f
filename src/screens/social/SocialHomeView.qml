import QtQuick
import Athletics

// The selector, the button row and the web view are the page's own items.
SocialHome {}
