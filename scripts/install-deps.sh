#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the app needs.
# One list, kept here; the README's commands and CI call this script.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ git ca-certificates clang-format
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev
  qt6-httpserver-dev qt6-websockets-dev qt6-webengine-dev qt6-webview-dev
  libqt6svg6 qt6-image-formats-plugins
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qt-labs-settings qml6-module-qt-labs-folderlistmodel
  qml6-module-qttest
  qml6-module-qtwebengine qml6-module-qtwebview
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
