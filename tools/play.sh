#!/usr/bin/env bash
# Installs what is missing, builds the game in build/ and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
# Say it now, not after minutes of building: the window needs a display, unless the
# arguments ask for a mode that runs without one.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  case " $* " in
    *" --headless "*|*" --screenshot "*|*" --timedemo "*|*" --script "*|*" --monkey "*|*" --help "*) ;;
    *)
      echo "play: there is no display to open the game's window on (DISPLAY is not set)." >&2
      echo "play: start it from a desktop session, or pass --headless, --screenshot FILE or --timedemo." >&2
      exit 1 ;;
  esac
fi
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWILDSHOT_TESTS=OFF -DWILDSHOT_BENCH=OFF
cmake --build build -j"$(nproc)" --target wildshot
exec ./build/src/app/wildshot "$@"
