# A print server of the test's own, sourced by the CUPS tests:
#
#   source tests/support/private_cups.sh
#   private_cups_start QUEUE
#
# Starts a cupsd with its configuration, spool, logs, state and cache in a temporary
# folder, listening only on a Unix socket in that folder (no network port), with a
# cups-pdf queue QUEUE as its default destination, whose PDF files land in the same
# folder. CUPS_SERVER names the socket, so the program, lpstat and Wine ask this server
# and no other; a personal or system-wide default printer is not read either. The
# machine's own print server, its queues, its default and its cups-pdf folder are never
# asked or changed, and when the private server cannot be had the test fails (or is
# skipped, 77) instead of using the machine's.
#
# cups-pdf reads its settings from a fixed place, /etc/cups/cups-pdf.conf, so the server
# runs in a private mount namespace in which /etc/cups is the temporary folder's
# configuration. Backends such as cups-pdf run as root, so this needs root or
# password-less sudo; without, the test is skipped.
#
# After private_cups_start:
#   private_cups_dir   the temporary folder (a test may keep its own files in it)
#   private_cups_out   where the queue's PDF files arrive
#   private_cups_pid   the server's process (or the sudo that runs it)
# The server is ended by its pid and the folder removed when the shell exits, also on
# SIGINT, SIGTERM and SIGHUP. A test with cleanup of its own defines
# private_cups_on_exit, which runs first.
#
# A shell ended by SIGKILL (as a CTest time-out ends a test, with everything it started)
# cleans nothing up: its folder stays. Each folder names in its file "owners" the test's
# shell and the server, and the next start removes the folders of earlier tests whose
# shell and server are both gone; a folder without that file, one that a process of its
# own or any process still names, or one with something mounted in it is left alone.
# shellcheck shell=bash

private_cups_dir=
private_cups_out=
private_cups_pid=

private_cups_cleanup() {
  local rc=$?
  set +e
  if declare -F private_cups_on_exit >/dev/null; then private_cups_on_exit; fi
  if [ -n "$private_cups_pid" ]; then
    private_cups_as_root kill "$private_cups_pid" 2>/dev/null
    wait "$private_cups_pid" 2>/dev/null
    private_cups_pid=
  fi
  if [ -n "$private_cups_dir" ]; then
    private_cups_as_root rm -rf "$private_cups_dir"
    private_cups_dir=
  fi
  exit "$rc"
}

# private_cups_wait_for SECONDS COMMAND...: waits for the command to succeed.
private_cups_wait_for() {
  local seconds=$1 i
  shift
  for ((i = 0; i < seconds * 4; i++)); do
    if "$@"; then return 0; fi
    sleep 0.25
  done
  "$@"
}

private_cups_answers() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }
# private_cups_running PID: the process runs (it is there and not a zombie).
private_cups_running() { [ -e "/proc/$1" ] && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
# The server answers, or has ended: either ends the wait for it.
private_cups_up() { private_cups_answers || ! private_cups_running "$private_cups_pid"; }

private_cups_as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi; }

# private_cups_started PID: when the process began (in clock ticks since boot), which
# tells it from a later process that is given the same number.
private_cups_started() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  # The fields after the command's name, which is in parentheses and may hold blanks.
  read -r -a stat <<<"${stat##*) }"
  echo "${stat[19]}"
}
# private_cups_owns PID START: that very process still runs.
private_cups_owns() { private_cups_running "$1" && [ "$(private_cups_started "$1")" = "$2" ]; }

# private_cups_sweep FOLDER: removes the print servers' folders in FOLDER left behind by
# tests whose shell and server are both gone.
private_cups_sweep() {
  local dir pid start owned
  for dir in "$1"/lumarek-cups.??????; do
    if [ ! -d "$dir" ] || [ -L "$dir" ] || [ ! -O "$dir" ] || [ ! -s "$dir/owners" ]; then continue; fi
    owned=0
    while read -r pid start; do
      if [ -n "$pid" ] && private_cups_owns "$pid" "$start"; then owned=1; fi
    done <"$dir/owners"
    if [ "$owned" = 1 ]; then continue; fi
    # A server started through sudo outlives a sudo that is killed: its command line
    # names its folder.
    if grep -qsF -- "$dir/" /proc/[0-9]*/cmdline; then continue; fi
    if grep -qF -- " $dir/" /proc/self/mounts || grep -qF -- " $dir " /proc/self/mounts; then continue; fi
    private_cups_as_root rm -rf -- "$dir"
  done
}

private_cups_start() {
  local queue=$1
  if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
    echo "SKIP: needs root or password-less sudo for a print server of its own"
    exit 77
  fi

  # shellcheck source=scripts/common.sh
  source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/common.sh"
  lumarek_install_packages "${LUMAREK_CUPS_PACKAGES[@]}"

  trap private_cups_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP

  # A socket's path has room for about a hundred characters.
  local tmp=${TMPDIR:-/tmp}
  if [ ${#tmp} -gt 60 ]; then tmp=/tmp; fi
  private_cups_sweep "$tmp"
  private_cups_dir=$(mktemp -d "$tmp/lumarek-cups.XXXXXX")
  echo "$$ $(private_cups_started $$)" >"$private_cups_dir/owners"
  # The server's filters run as its user lp and must reach the spool inside; the socket,
  # which asks for no password, only this user and root can reach.
  chmod 0711 "$private_cups_dir"
  local dir=$private_cups_dir
  local sock=$dir/run/cups.sock
  private_cups_out=$dir/pdf
  mkdir -m 0700 "$dir/run"
  mkdir -p "$dir/etc/ppd" "$dir/etc/ssl" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" \
    "$dir/cups-pdf/spool" "$dir/cups-pdf/tmp" "$private_cups_out" "$dir/client" "$dir/home"

  cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
ServerBin /usr/lib/cups
DataDir /usr/share/cups
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerKeychain $dir/etc/ssl
CreateSelfSignedCerts no
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
LogFileGroup root
Printcap $dir/state/printcap
SystemGroup root
CONF
  cat >"$dir/etc/cupsd.conf" <<CONF
Listen $sock
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
LogLevel info
MaxLogSize 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  # cups-pdf's own settings: every file it writes stays in the folder.
  cat >"$dir/etc/cups-pdf.conf" <<CONF
Out $private_cups_out
AnonDirName $dir/cups-pdf/anonymous
Spool $dir/cups-pdf/spool
GSTmp $dir/cups-pdf/tmp
Log $dir/log
Grp lp
DecodeHexStrings 1
CONF

  # Started here and not in a subshell, so that $! is the server itself (unshare and the
  # shell exec it), or the sudo that passes signals on to it.
  # shellcheck disable=SC2016 # expanded by the inner shell
  local run='mount --bind "$1" /etc/cups && exec cupsd -f -c "$1/cupsd.conf" -s "$1/cups-files.conf"'
  if [ "$(id -u)" -eq 0 ]; then
    unshare --mount --propagation private -- sh -c "$run" sh "$dir/etc" </dev/null >"$dir/log/cupsd.out" 2>&1 &
  else
    # shellcheck disable=SC2024 # the log is ours to write
    sudo -n unshare --mount --propagation private -- sh -c "$run" sh "$dir/etc" \
      </dev/null >"$dir/log/cupsd.out" 2>&1 &
  fi
  private_cups_pid=$!
  echo "$private_cups_pid $(private_cups_started "$private_cups_pid")" >>"$dir/owners"

  # Every client of this shell and its children asks the private server and nothing else:
  # no client.conf or lpoptions of the machine or of the user is read.
  export CUPS_SERVER=$sock CUPS_SERVERROOT=$dir/client HOME=$dir/home
  unset PRINTER LPDEST

  private_cups_wait_for 30 private_cups_up || true
  if ! private_cups_answers; then
    echo "FAIL: the private print server did not answer on $sock"
    cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null
    exit 1
  fi
  if [ "$(lpstat -H)" != "$sock" ]; then
    echo "FAIL: lpstat asks $(lpstat -H), not the private server $sock"
    exit 1
  fi
  lpadmin -p "$queue" -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E
  lpadmin -d "$queue"
  if [ "$(lpstat -d)" != "system default destination: $queue" ]; then
    echo "FAIL: the private print server's default is not $queue: $(lpstat -d 2>&1)"
    exit 1
  fi
  echo "Private print server $private_cups_pid on $sock, default queue $queue"
}

# private_cups_pdfs: the PDF files that have arrived, by name.
private_cups_pdfs() { find "$private_cups_out" -type f -name '*.pdf' -printf '%P\n' 2>/dev/null | sort; }

# private_cups_idle QUEUE: no job waits or prints on the queue.
private_cups_idle() { [ -z "$(lpstat -o "$1" 2>/dev/null)" ]; }

# private_cups_done QUEUE: a PDF file has arrived and no job is left on the queue.
private_cups_done() { [ -n "$(private_cups_pdfs)" ] && private_cups_idle "$1"; }

# private_cups_one_page SECONDS QUEUE: waits up to SECONDS for the queue's jobs to end
# in exactly one PDF file of one page, and sets private_cups_pdf to its path; says what
# came instead and exits 1 otherwise.
private_cups_pdf=
private_cups_one_page() {
  local seconds=$1 queue=$2 pdfs pages
  if ! private_cups_wait_for "$seconds" private_cups_done "$queue"; then
    echo "FAIL: no finished PDF job in $private_cups_out within $seconds s"
    lpstat -o "$queue" || true
    cat "$private_cups_dir/log/error_log" 2>/dev/null || true
    exit 1
  fi
  mapfile -t pdfs < <(private_cups_pdfs)
  if [ "${#pdfs[@]}" -ne 1 ]; then
    echo "FAIL: ${#pdfs[@]} PDF files arrived: ${pdfs[*]}"
    exit 1
  fi
  private_cups_pdf=$private_cups_out/${pdfs[0]}
  pages=$(pdfinfo "$private_cups_pdf" | sed -n 's/^Pages: *//p')
  if [ "$pages" != 1 ]; then
    echo "FAIL: the printout has ${pages:-no} pages"
    exit 1
  fi
}
