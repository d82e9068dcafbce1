#!/usr/bin/env bash
# The build installed as an office installs it: into a staging folder (DESTDIR, prefix /usr),
# the installed kovra-host finds its modules in lib/kovra and its settings beside the prefix,
# logs in from the office's kovra.ini on a database of the test cluster and opens an entry
# point; a secret in a settings file every account reads stops it. Then the Debian package:
# its contents where a Debian desktop keeps them, its dependencies from dpkg-shlibdeps.
#   tests/install/InstallTest.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
SRC=$1 BUILD=$2
TOP=$(mktemp -d /tmp/kovra-install.XXXXXX)
eval "$("$SRC/scripts/pg.sh" env)"
DB=kovra_install_$$
cleanup() {
  "$SRC/scripts/pg.sh" psql -X -q -d postgres -c "DROP DATABASE IF EXISTS $DB WITH (FORCE)" >/dev/null 2>&1 || true
  rm -rf "$TOP"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$TOP/stage cmake --install "$BUILD" --prefix /usr >"$TOP/install.log" || { cat "$TOP/install.log" >&2; fail "install"; }
S=$TOP/stage/usr
for f in bin/kovra-host bin/kovra-setup bin/kovra-db lib/kovra/libfaturix.so lib/kovra/libvendix.so \
         share/kovra/schemas/nfe/nfe_v4.00.xsd share/kovra/schemas/cte/cte_v4.00.xsd \
         share/kovra/schemas/cte300/cte_v3.00.xsd share/kovra/schemas/mdfe/mdfe_v3.00.xsd \
         share/kovra/templates/nfceConfig.ini share/kovra/db/sqitch.plan share/applications/kovra-host.desktop \
         share/icons/hicolor/scalable/apps/kovra.svg share/doc/kovra/examples/kovra.ini; do
  [ -e "$S/$f" ] || fail "the installation has no /usr/$f"
done
[ ! -e "$S/bin/libfaturix.so" ] || fail "a module installed beside the program"
desktop-file-validate "$S/share/applications/kovra-host.desktop" 2>/dev/null ||
  { command -v desktop-file-validate >/dev/null && fail "the desktop entry is not valid"; }

"$SRC/scripts/pg.sh" psql -X -q -d postgres -c "CREATE DATABASE $DB TEMPLATE kovra_template" >/dev/null
# the office's connection in the installation's settings folder, no server on the command line
mkdir -p "$S/etc/kovra"
printf '[Conexao]\nServidor=127.0.0.1\nPorta=%s\nBanco=%s\nTLS=prefer\n' "$KOVRA_PGPORT" "$DB" >"$S/etc/kovra/kovra.ini"
run_host() {
  env -u KOVRA_PROGRAM_DIR -u KOVRA_MODULE_DIR KOVRA_PASSWORD=faturista QT_QPA_PLATFORM=offscreen \
    "$S/bin/kovra-host" --headless --user faturista "$@"
}
run_host --call ex_digitacao_pedido --modal --grab "$TOP/grab" >"$TOP/out" 2>&1 || { cat "$TOP/out" >&2; fail "the installed host"; }
grep -q "^libfaturix.so: .*ex_digitacao_pedido" "$TOP/out" || { cat "$TOP/out" >&2; fail "the modules did not load"; }
ls "$TOP/grab"/*Pedido_Venda.png >/dev/null 2>&1 || { cat "$TOP/out" >&2; fail "the entry point's screen did not open"; }
# TLS required of a server that has none: the setting reaches the connection
sed -i 's/^TLS=prefer/TLS=require/' "$S/etc/kovra/kovra.ini"
run_host >"$TOP/out" 2>&1 && fail "TLS required of a server without it, and the login went through"
grep -qi "ssl" "$TOP/out" || { cat "$TOP/out" >&2; fail "the failed TLS login does not say why"; }
sed -i 's/^TLS=require/TLS=prefer/' "$S/etc/kovra/kovra.ini"
# the NFC-e token in a file every account reads: refused, naming the file
printf '[NFCe]\nTokenQrCode=0123456789\n' >"$S/etc/kovra/nfceConfig.ini"
chmod 644 "$S/etc/kovra/nfceConfig.ini"
run_host >"$TOP/out" 2>&1 && fail "the host ran with a secret every account reads"
grep -q "$S/etc/kovra/nfceConfig.ini guarda um segredo (TokenQrCode)" "$TOP/out" || { cat "$TOP/out" >&2; fail "the refusal"; }
chmod 640 "$S/etc/kovra/nfceConfig.ini"
run_host >"$TOP/out" 2>&1 || { cat "$TOP/out" >&2; fail "the host refused a file only its group reads"; }

# the Debian package
(cd "$TOP" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$TOP/pkg" >"$TOP/cpack.log" 2>&1) ||
  { tail -30 "$TOP/cpack.log" >&2; fail "cpack"; }
DEB=$(ls "$TOP"/pkg/kovra_*.deb)
dpkg-deb -c "$DEB" | awk '{ print $6 }' >"$TOP/contents"
for f in ./usr/bin/kovra-host ./usr/bin/kovra-setup ./usr/bin/kovra-db ./usr/lib/kovra/libfaturix.so \
         ./usr/lib/kovra/libvendix.so ./usr/share/kovra/schemas/nfe/nfe_v4.00.xsd \
         ./usr/share/kovra/schemas/mdfe/mdfe_v3.00.xsd ./usr/share/applications/kovra-host.desktop \
         ./usr/share/icons/hicolor/scalable/apps/kovra.svg ./usr/share/doc/kovra/examples/kovra.ini \
         ./usr/share/doc/kovra/examples/nfeConfig.ini; do
  grep -qx "$f" "$TOP/contents" || fail "the package has no $f"
done
depends=$(dpkg-deb -f "$DEB" Depends)
for lib in libqt6widgets6 libpq5 libxmlsec1-openssl libc6; do
  [[ $depends == *"$lib"* ]] || fail "the package does not depend on $lib: $depends"
done
echo ok
