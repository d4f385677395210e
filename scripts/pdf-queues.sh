# Sourced by the print scenarios and tools: file-backed PDF queues on the
# local CUPS scheduler. pdf_queues_restore (call it on exit) takes the queues
# away again and gives back the default printer that was set before.

pdf_queues_model=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd
pdf_queues_added=()
pdf_queues_former_default=

# Starts the scheduler where needed and remembers the default printer.
pdf_queues_start() {
  "$(dirname "${BASH_SOURCE[0]}")/start-cups.sh"
  pdf_queues_former_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
}

# pdf_queues_add NAME FILE [LPADMIN OPTION...]: a queue writing each job into
# FILE (absolute).
pdf_queues_add() {
  local name=$1 file=$2
  shift 2
  # lpadmin warns that PPD drivers are deprecated; the warning is no failure.
  lpadmin -p "$name" -E -v "file://$file" -m "$pdf_queues_model" "$@" 2>/dev/null
  pdf_queues_added+=("$name")
}

pdf_queues_make_default() {
  lpadmin -d "$1"
}

pdf_queues_restore() {
  local queue
  for queue in "${pdf_queues_added[@]}"; do
    lpadmin -x "$queue" 2>/dev/null || true
  done
  pdf_queues_added=()
  if [ -n "$pdf_queues_former_default" ]; then
    lpadmin -d "$pdf_queues_former_default" 2>/dev/null || true
  fi
}

# The text of a PDF's words as "XMIN YMIN XMAX YMAX WORD" lines, in points
# from the page's top-left corner.
pdf_words() {
  pdftotext -bbox "$1" - \
    | sed -n -E 's/.*<word xMin="([^"]*)" yMin="([^"]*)" xMax="([^"]*)" yMax="([^"]*)">(.*)<\/word>.*/\1 \2 \3 \4 \5/p' \
    | sed -e "s/&apos;/'/g" -e 's/&quot;/"/g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g'
}
