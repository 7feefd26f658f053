#!/usr/bin/env bash
# Runs the project's test command in a fresh, minimal Debian system of another release.
#
#   scripts/test-in-debian.sh CODENAME      (for example: trixie)
#
# Makes the system with mmdebstrap from the Debian archive that this machine's apt already
# uses, clones the committed tree into it, runs scripts/test.sh there as a newcomer would
# (it installs what it needs itself) with the optimised pass only, and removes the system
# again. Needs root or password-less sudo.
#
# Nothing is mounted on this machine: mmdebstrap runs in a private mount namespace of its
# own, and the tests run under bubblewrap, whose /proc, /dev, /tmp and network exist only in
# its namespaces and whose processes (a print server, say) all end with it; the packages are
# installed first, the one step that reaches the archive. Before the system's
# folder is deleted, the script makes sure nothing is mounted below it.
#
# Environment: LUMAREK_DEBIAN_MIRROR and LUMAREK_DEBIAN_SECURITY override the archive;
# LUMAREK_DEBIAN_KEEP=1 keeps the system's folder for a look afterwards; LUMAREK_NICE goes
# on to scripts/test.sh there (the system is made and its packages fetched at this
# script's own priority).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/common.sh
source "$here/common.sh"

codename=${1:-}
if [ -z "$codename" ] || [ $# -ne 1 ]; then
  echo "usage: scripts/test-in-debian.sh CODENAME   (for example: trixie)" >&2
  exit 2
fi

if [ "$(id -u)" -ne 0 ]; then
  exec sudo -n --preserve-env=LUMAREK_DEBIAN_MIRROR,LUMAREK_DEBIAN_SECURITY,LUMAREK_DEBIAN_KEEP,LUMAREK_NICE \
    bash "$here/test-in-debian.sh" "$codename"
fi

lumarek_install_deps "${LUMAREK_DEBIAN_SYSTEM_PACKAGES[@]}"

# The archive this machine's apt reads Debian from (and its security archive).
archive() {
  # shellcheck disable=SC2016 # apt's own $(FIELD) names, not the shell's
  apt-get indextargets --format '$(LABEL) $(REPO_URI)' 'Identifier: Packages' 2>/dev/null |
    awk -v label="$1" '$1 == label { print $2; exit }'
}
mirror=${LUMAREK_DEBIAN_MIRROR:-$(archive Debian)}
security=${LUMAREK_DEBIAN_SECURITY:-$(archive Debian-Security)}
if [ -z "$mirror" ]; then
  echo "test-in-debian.sh: this machine's apt reads no Debian archive; set LUMAREK_DEBIAN_MIRROR" >&2
  exit 1
fi
sources=("deb $mirror $codename main" "deb $mirror $codename-updates main")
if [ -n "$security" ]; then sources+=("deb $security $codename-security main"); fi

work=$(mktemp -d "${TMPDIR:-/var/tmp}/lumarek-$codename.XXXXXX")
root="$work/root"

# Whatever is mounted at or below the system's folder, as this machine sees it.
mounted_below() { findmnt -rn -o TARGET | awk -v dir="$work" 'index($0, dir) == 1'; }

cleanup() {
  local rc=$?
  set +e
  if [ -n "$(mounted_below)" ]; then
    echo "test-in-debian.sh: still mounted below $work, so it is left in place:" >&2
    mounted_below >&2
    exit 1
  fi
  if [ "${LUMAREK_DEBIAN_KEEP:-}" = 1 ]; then
    echo "Kept $work"
  else
    rm -rf --one-file-system "$work"
  fi
  exit "$rc"
}
trap cleanup EXIT
trap "exit 130" INT
trap "exit 143" TERM

LUMAREK_STAGE_NAME=$codename

stage "Making a minimal Debian $codename system"
# git is what a newcomer needs to have the tree at all; the rest is scripts/test.sh's to install.
# A system thrown away after one run: dpkg need not wait for each file to reach the disk
# (as on a machine that loses power), and the manual pages' index is not kept up to date
# (the tests read the project's own pages by their file's name).
unshare --mount --propagation private -- \
  mmdebstrap --mode=root --variant=apt --include=git,ca-certificates --quiet \
  --dpkgopt=force-unsafe-io --dpkgopt=path-exclude=/var/lib/man-db/auto-update --aptopt='Dpkg::Use-Pty "0"' \
  "$codename" "$root" "${sources[@]}"

stage "Cloning the committed tree"
git clone -q --no-hardlinks "$LUMAREK_ROOT" "$root/src/lumarek"
git -C "$root/src/lumarek" log -1 --format='%h %s'

# A private /proc, /dev, /tmp and /run; the tests' processes (cupsd among them) end with bwrap.
in_system() {
  bwrap --bind "$root" / --proc /proc --dev /dev --perms 1777 --tmpfs /dev/shm --perms 1777 --tmpfs /tmp --tmpfs /run \
    --ro-bind /etc/resolv.conf /etc/resolv.conf \
    --unshare-pid --unshare-ipc --die-with-parent --cap-add ALL --chdir /src/lumarek \
    --clearenv --setenv PATH /usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    --setenv HOME /root --setenv LANG C.UTF-8 --setenv CI "${CI:-}" \
    --setenv LUMAREK_TEST_SANITIZERS 0 \
    "$@" </dev/null
}

stage "Installing what scripts/test.sh installs"
# The archive is the one thing of the network the system needs, and only for its packages.
in_system bash -c 'source scripts/common.sh && lumarek_install_deps'

stage "Running scripts/test.sh"
# With a network of its own (a loopback only): no print server, X server, session bus or
# any other service of this machine can be reached, not even through the abstract socket
# names that every process sharing a network sees alike.
rc=0
in_system --unshare-net --setenv LUMAREK_NICE "${LUMAREK_NICE:-}" bash scripts/test.sh || rc=$?
if [ "$rc" -ne 0 ]; then
  stage "scripts/test.sh failed in Debian $codename (exit code $rc)"
  exit "$rc"
fi
stage "scripts/test.sh passed in Debian $codename"
