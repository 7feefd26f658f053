#!/usr/bin/env bash
# Runs a command in a private mount namespace when it is run as root and the
# system allows one, so that the command may mount a folder read-only for itself
# and everything it starts (the Wine server included) without touching the
# machine's own mounts; otherwise runs the command as it is.
#   private_mounts.sh COMMAND [ARGUMENTS...]
set -euo pipefail
if [ "$(id -u)" -eq 0 ] && unshare --mount --propagation private true 2>/dev/null; then
  exec unshare --mount --propagation private -- "$@"
fi
exec "$@"
