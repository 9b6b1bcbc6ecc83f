#!/usr/bin/env bash
# Fresh machine to running app: installs the packages, builds, starts the
# sample web service on a free loopback port and the app pointed at it.
# Extra arguments go to the app (for example --push-payload '{...}').
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Only what the demo runs: the app and the sample web service.
bash scripts/build.sh athletics-app sample-server
BUILD_DIR=$(realpath "${BUILD_DIR:-build}")
RUN_DIR=${RUN_DIR:-$(mktemp -d)}
mkdir -p "$RUN_DIR"

server_log="$RUN_DIR/sample-server.log"
server_bin="$BUILD_DIR/tools/sample-server/sample-server"
if [ -x "$server_bin" ]; then
  "$server_bin" --port 0 >"$server_log" 2>&1 &
  server_pid=$!
  trap 'kill $server_pid 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    port=$(sed -n 's/^Listening on port \([0-9]*\).*/\1/p' "$server_log")
    [ -n "$port" ] && break
    sleep 0.1
  done
  [ -n "${port:-}" ] || { cat "$server_log"; echo "sample web service did not start" >&2; exit 1; }
  sed "s#\"base_url\"[^,]*#\"base_url\": \"http://127.0.0.1:$port/v5\"#" "$BUILD_DIR/assets/config.txt" >"$RUN_DIR/config.txt"
  set -- --config "$RUN_DIR/config.txt" "$@"
fi

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$RUN_DIR/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
echo "Starting the app; close its window or press Ctrl+C to quit."
"$BUILD_DIR/athletics-app" --storage-dir "$RUN_DIR/storage" "$@"
