#!/usr/bin/env bash
# Printing for scripts/run.sh on this machine's CUPS (as root, or through sudo): starts the
# scheduler when it is not running and keeps the checkout's two queues writing into its
# var/print/ (their names from KOVRA_PDF_QUEUE and KOVRA_TEXT_QUEUE, scripts/checkout.sh):
#   KOVRA_PDF_<checkout>    (cups-pdf) every job as a PDF file, job_<id>-<title>.pdf;
#   KOVRA_TEXTO_<checkout>  (raw) the text printer's jobs unchanged (ESC/P), job_<id>-<title>.prn.
# The PDF queue becomes CUPS's default printer when the machine has none. Each queue's
# location names the folder, so that the program can tell the user where a job went.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OUT="$ROOT/var/print"
PDF_QUEUE=${KOVRA_PDF_QUEUE:-KOVRA_PDF}
TEXT_QUEUE=${KOVRA_TEXT_QUEUE:-KOVRA_TEXTO}
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
mkdir -p "$OUT"

running() { lpstat -r 2>/dev/null | grep -qx "scheduler is running"; }
if ! running; then
  if [ -d /run/systemd/system ]; then
    $SUDO systemctl start cups
  else
    $SUDO /usr/sbin/cupsd  # it goes to the background by itself
  fi
  for _ in $(seq 100); do running && break; sleep 0.1; done
  running || { echo "cups.sh: the CUPS scheduler (cupsd) did not start; see /var/log/cups/error_log" >&2; exit 1; }
fi

# cups-pdf reads the settings of the instance named in the queue's address from /etc/cups.
INSTANCE="kovra-$(printf '%s' "$ROOT" | md5sum | cut -c1-8)"
CONF="/etc/cups/cups-pdf-$INSTANCE.conf"
WANTED=$(printf 'Out %s\nAnonDirName %s\nUserUMask 0022\nAnonUMask 0022\n' "$OUT" "$OUT")
if [ "$(cat "$CONF" 2>/dev/null)" != "$WANTED" ]; then
  printf '%s\n' "$WANTED" | $SUDO tee "$CONF" >/dev/null
fi
BACKEND=/usr/lib/cups/backend/kovra-pasta
if ! cmp -s "$ROOT/scripts/cups/kovra-pasta" "$BACKEND"; then
  # 0700: CUPS runs it as root, so that it can write into the user's folder
  $SUDO install -o root -g root -m 0700 "$ROOT/scripts/cups/kovra-pasta" "$BACKEND"
fi

queue_uri() { lpstat -v "$1" 2>/dev/null | sed -n 's/^device for [^:]*: //p'; }
if [ "$(queue_uri "$PDF_QUEUE")" != "cups-pdf:/$INSTANCE" ]; then
  $SUDO lpadmin -p "$PDF_QUEUE" -E -v "cups-pdf:/$INSTANCE" -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
    -D "PDF (KOVRA)" -L "arquivos PDF em $OUT" 2>/dev/null
  # file names job_<id>-<title given to lp>.pdf; errors and status only in cups-pdf's log
  $SUDO lpadmin -p "$PDF_QUEUE" -o Label=1 -o TitlePref=1 -o LogType=3
fi
if [ "$(queue_uri "$TEXT_QUEUE")" != "kovra-pasta:$OUT" ]; then
  # raw: CUPS passes the text printer's bytes on unchanged
  $SUDO lpadmin -p "$TEXT_QUEUE" -E -v "kovra-pasta:$OUT" -m raw \
    -D "Impressora de texto (KOVRA)" -L "arquivos de impressora de texto em $OUT" 2>/dev/null
fi
lpstat -d 2>/dev/null | grep -q "system default destination:" || $SUDO lpadmin -d "$PDF_QUEUE"

if [ -r /sys/kernel/security/apparmor/profiles ] && grep -q '^/usr/sbin/cupsd' /sys/kernel/security/apparmor/profiles 2>/dev/null; then
  echo "cups.sh: AppArmor confines CUPS here: cups-pdf writes only where its profile allows," \
    "so allow $OUT in it (see 'Out' in /etc/cups/cups-pdf.conf) or the PDF queue's jobs fail" >&2
fi
