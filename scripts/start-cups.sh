#!/usr/bin/env bash
# Starts the CUPS scheduler where it is not running, with file-backed queues
# allowed (FileDevice Yes), as the print tests need. Run as root.
set -euo pipefail

files_conf=/etc/cups/cups-files.conf
if ! grep -Eq '^[[:space:]]*FileDevice[[:space:]]+Yes' "$files_conf"; then
  sed -i -E '/^[[:space:]]*#?[[:space:]]*FileDevice[[:space:]]/d' "$files_conf"
  echo 'FileDevice Yes' >> "$files_conf"
  # A scheduler already running reads the setting only when it starts again.
  if lpstat -r >/dev/null 2>&1 && lpstat -r | grep -q 'is running'; then
    if command -v systemctl >/dev/null && systemctl is-active --quiet cups 2>/dev/null; then
      systemctl restart cups
    else
      echo "cupsd is running without FileDevice Yes; restart it." >&2
      exit 1
    fi
  fi
fi

if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
  # Without -f the scheduler returns once it is ready to take requests.
  /usr/sbin/cupsd
fi
lpstat -r | grep -q 'is running'
