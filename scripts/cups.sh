#!/usr/bin/env bash
# A private CUPS server with one PDF printer (cups-pdf), the default printer of the server, for
# the tests that print for real. It listens only on a socket in the build tree, so several runs
# and the machine's own CUPS do not meet; Wine reaches it through CUPS_SERVER.
#
#   source scripts/cups.sh; start_cups ... stop_cups     (scripts/test.sh)
#   bash scripts/cups.sh start|stop                      (by hand; prints the variables to export)
#
# start_cups exports CUPS_SERVER (the socket) and ZEKODIS_PDF_DIR (where the PDFs appear, as a
# Windows path for the program under Wine); ZEKODIS_PDF_UNIX_DIR is the same folder for scripts.
: "${BUILD:=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}"
# Outside the build tree: the filters and cups-pdf run as another user, who may not be able to
# enter a private checkout.
CUPS_DIR="/tmp/zekodis-cups-$(printf "%s" "$BUILD" | md5sum | cut -c1-8)"
CUPS_QUEUE="ZekoPDF"

# The name of this build tree's cups-pdf settings.
cups_pdf_name() {
  printf 'zekodis-%s' "$(printf '%s' "$CUPS_DIR" | md5sum | cut -c1-8)"
}

write_cups_config() {
  mkdir -p "$CUPS_DIR"/{spool,state,cache,tmp,log,ppd,pdf}
  chmod 0755 "$CUPS_DIR" "$CUPS_DIR"/pdf
  chmod 1777 "$CUPS_DIR"/tmp
  cat >"$CUPS_DIR/cupsd.conf" <<CONF
Listen $CUPS_DIR/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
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
  cat >"$CUPS_DIR/cups-files.conf" <<CONF
ServerRoot $CUPS_DIR
RequestRoot $CUPS_DIR/spool
StateDir $CUPS_DIR/state
CacheDir $CUPS_DIR/cache
TempDir $CUPS_DIR/tmp
AccessLog $CUPS_DIR/log/access_log
ErrorLog $CUPS_DIR/log/error_log
PageLog $CUPS_DIR/log/page_log
SystemGroup root
Sandboxing Relaxed
CONF
  # cups-pdf reads the settings of device cups-pdf:/NAME from /etc/cups/cups-pdf-NAME.conf; NAME
  # is this build tree's, and so is the output folder.
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  printf 'Out %s\nAnonDirName %s\nLabel 0\nUserUMask 0022\n' "$CUPS_DIR/pdf" "$CUPS_DIR/pdf" |
    $SUDO tee "/etc/cups/cups-pdf-$(cups_pdf_name).conf" >/dev/null
}

start_cups() {
  stop_cups
  write_cups_config
  rm -f "$CUPS_DIR/cups.sock" "$CUPS_DIR"/pdf/*.pdf
  /usr/sbin/cupsd -f -c "$CUPS_DIR/cupsd.conf" -s "$CUPS_DIR/cups-files.conf" \
    >"$CUPS_DIR/log/cupsd.out" 2>&1 &
  CUPSD_PID=$!
  echo "$CUPSD_PID" >"$CUPS_DIR/cupsd.run"
  export CUPS_SERVER="$CUPS_DIR/cups.sock"
  local i
  for i in $(seq 1 100); do
    if [ -S "$CUPS_SERVER" ] && LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running"; then break; fi
    if ! kill -0 "$CUPSD_PID" 2>/dev/null; then
      echo "cupsd did not start:" >&2
      cat "$CUPS_DIR/log/cupsd.out" "$CUPS_DIR/log/error_log" 2>/dev/null >&2
      return 1
    fi
    sleep 0.1
  done
  LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running" || { echo "cupsd did not answer" >&2; return 1; }
  lpadmin -p "$CUPS_QUEUE" -E -v "cups-pdf:/$(cups_pdf_name)" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd &&
    lpadmin -d "$CUPS_QUEUE" || return 1
  for i in $(seq 1 50); do
    if LC_ALL=C lpstat -d 2>/dev/null | grep -q "$CUPS_QUEUE"; then break; fi
    sleep 0.1
  done
  export ZEKODIS_PDF_UNIX_DIR="$CUPS_DIR/pdf"
  export ZEKODIS_PDF_DIR="Z:${ZEKODIS_PDF_UNIX_DIR//\//\\}"
}

stop_cups() {
  local pid=""
  [ -f "$CUPS_DIR/cupsd.run" ] && pid=$(cat "$CUPS_DIR/cupsd.run")
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    local i
    for i in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -f "$CUPS_DIR/cupsd.run"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -u
  case "${1:-}" in
    start)
      start_cups || exit 1
      printf 'export CUPS_SERVER=%q ZEKODIS_PDF_DIR=%q ZEKODIS_PDF_UNIX_DIR=%q\n' \
        "$CUPS_SERVER" "$ZEKODIS_PDF_DIR" "$ZEKODIS_PDF_UNIX_DIR"
      ;;
    stop) stop_cups ;;
    *)
      echo "usage: $0 start|stop" >&2
      exit 2
      ;;
  esac
fi
