# Sourced by the print scenarios and tools: a CUPS scheduler of the script's
# own, run as the current user from a temporary folder and reached only
# through a socket there (as CUPS's own test suite runs it), with
# file-backed PDF queues on it. The machine's
# own print server, its configuration, queues, default printer and jobs are
# never touched; the scheduler stops and its folder goes when the script ends.

# shellcheck source=on-exit.sh
source "$(dirname "${BASH_SOURCE[0]}")/on-exit.sh"

# The scheduler and lpadmin live in sbin, which an ordinary user's PATH may
# lack.
case ":$PATH:" in
  *:/usr/sbin:*) ;;
  *) PATH=$PATH:/usr/sbin ;;
esac

# The generic PDF printer of cups-filters, by its model name and its file.
pdf_queues_model=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd
pdf_queues_model_file=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd

# Starts the scheduler and points the clients started afterwards (lpadmin,
# lpstat, the program) at it: CUPS_SERVER names its socket, and
# CUPS_SERVERROOT keeps the machine's client settings (client.conf, the
# default printer of lpoptions) out of the picture; so does a HOME of the
# caller's choosing for the user's own lpoptions.
pdf_queues_start() {
  local folder user group system_group
  folder=$(mktemp -d)
  on_exit rm -rf "$folder"
  mkdir "$folder"/{conf,spool,spool/tmp,state,cache,log}
  if [ "$(id -u)" -eq 0 ]; then
    # The scheduler refuses to run its filters as root: they run as its
    # usual account, which must reach the spool and the drivers through
    # this folder.
    user=lp group=lp system_group=root
    chmod 711 "$folder"
    if ! setpriv --reuid="$user" --regid="$group" --clear-groups test -x "$folder"; then
      echo "FAIL: the print server's filters, run as $user, cannot reach $folder: give a TMPDIR that others may pass through" >&2
      exit 1
    fi
  else
    user=$(id -un) group=$(id -gn) system_group=$group
  fi

  # Only the socket reaches it: every request is let through there without
  # authentication, lpadmin's included.
  cat >"$folder/conf/cupsd.conf" <<EOF
Listen $folder/cups.sock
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
EOF
  # Every file it writes in its own folder: its default places are the
  # machine's print server's (/var/spool/cups, /run/cups and the printcap
  # there, /var/log/cups).
  cat >"$folder/conf/cups-files.conf" <<EOF
ServerRoot $folder/conf
RequestRoot $folder/spool
TempDir $folder/spool/tmp
StateDir $folder/state
CacheDir $folder/cache
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
Printcap $folder/state/printcap
FileDevice Yes
User $user
Group $group
SystemGroup $system_group
EOF

  cupsd -f -c "$folder/conf/cupsd.conf" -s "$folder/conf/cups-files.conf" &
  local scheduler=$!
  on_exit pdf_queues_stop "$scheduler"
  export CUPS_SERVER=$folder/cups.sock CUPS_SERVERROOT=$folder/conf
  for _ in $(seq 100); do
    if lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; then
      return 0
    fi
    kill -0 "$scheduler" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: the print server did not start: $(cat "$folder/log/error_log" 2>/dev/null)" >&2
  exit 1
}

pdf_queues_stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# pdf_queues_add NAME FILE [LPADMIN OPTION...]: a queue writing each job into
# FILE (absolute), with the generic PDF printer's driver.
pdf_queues_add() {
  local name=$1 file=$2
  shift 2
  pdf_queues_lpadmin "$name" "$file" -m "$pdf_queues_model" "$@"
}

# pdf_queues_add_ppd NAME FILE PPD [LPADMIN OPTION...]: the same with the
# driver of a PPD file.
pdf_queues_add_ppd() {
  local name=$1 file=$2 ppd=$3
  shift 3
  pdf_queues_lpadmin "$name" "$file" -P "$ppd" "$@"
}

pdf_queues_lpadmin() {
  local name=$1 file=$2
  shift 2
  # lpadmin warns that PPD drivers are deprecated; the warning is no failure.
  lpadmin -p "$name" -E -v "file://$file" "$@" 2>/dev/null
}

pdf_queues_make_default() {
  lpadmin -d "$1"
}

# The text of a PDF's words as "XMIN YMIN XMAX YMAX WORD" lines, in points
# from the page's top-left corner.
pdf_words() {
  pdftotext -bbox "$1" - \
    | sed -n -E 's/.*<word xMin="([^"]*)" yMin="([^"]*)" xMax="([^"]*)" yMax="([^"]*)">(.*)<\/word>.*/\1 \2 \3 \4 \5/p' \
    | sed -e "s/&apos;/'/g" -e 's/&quot;/"/g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g'
}
