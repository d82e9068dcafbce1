#!/usr/bin/env bash
# kovra-setup fiscal makes the fiscal settings files from the shipped templates: a certificate
# that does not open with its password, or a wrong environment, is refused before anything is
# written; the files it writes name the project's schemas, the environment and the state, and
# the NFC-e token and the certificate are readable by their owner and group only.
#   tests/install/SetupFiscalTest.sh SOURCE_DIR
set -euo pipefail
SRC=$1
TOP=$(mktemp -d /tmp/kovra-setup.XXXXXX)
trap 'rm -rf "$TOP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
GROUP=$(id -gn)
cd "$TOP"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -keyout a1.key -out a1.pem -subj "/CN=EMPRESA:11222333000181" 2>/dev/null
echo "senha-do-a1" >senha
echo "errada" >errada
openssl pkcs12 -export -inkey a1.key -in a1.pem -out a1.pfx -passout file:senha
echo "0123456789ABCDEF" >csc
setup() { "$SRC/packaging/kovra-setup" fiscal --pasta "$TOP/etc" --grupo "$GROUP" --uf GO \
  --servidor https://127.0.0.1:18443/ws --csc-id 000001 --csc-arquivo csc "$@"; }

for bad in "--certificado a1.pfx --senha-arquivo errada --ambiente homologacao|does not open with the password" \
           "--certificado a1.pfx --senha-arquivo senha --ambiente teste|--ambiente is homologacao or producao"; do
  args=${bad%|*} message=${bad#*|}
  # shellcheck disable=SC2086
  setup $args 2>err && fail "refused: $args"
  grep -q -- "$message" err || { cat err >&2; fail "the refusal of '$args' does not say: $message"; }
  [ ! -e "$TOP/etc" ] || fail "a refused set-up wrote $TOP/etc"
done

setup --certificado a1.pfx --senha-arquivo senha --ambiente producao >out 2>&1 || { cat out >&2; fail "the set-up"; }
for kind in nfe nfce cte mdfe; do
  f="$TOP/etc/${kind}Config.ini"
  grep -qx "Ambiente=1" "$f" || fail "$f: not production"
  grep -qx "UF=GO" "$f" || fail "$f: not the state"
  grep -qx "DiretorioEsquemas=$SRC/share/schemas" "$f" || fail "$f: not the project's schemas"
  grep -qx "Producao.Normal=https://127.0.0.1:18443/ws" "$f" || fail "$f: not the tax authority's address"
  grep -q "$f" out || fail "the set-up does not say where $f went"
done
[ "$(stat -c %a "$TOP/etc/nfceConfig.ini")" = 640 ] || fail "the NFC-e token is readable by every account"
grep -qx "TokenQrCode=0123456789ABCDEF" "$TOP/etc/nfceConfig.ini" || fail "the NFC-e token is not in nfceConfig.ini"
[ "$(stat -c %a "$TOP/etc/nfeConfig.ini")" = 644 ] || fail "nfeConfig.ini, without a secret, is not readable"
for f in a1.pfx a1.senha; do
  [ "$(stat -c '%a %G' "$TOP/etc/certificados/$f")" = "640 $GROUP" ] || fail "the certificate's $f is not 0640 of $GROUP"
done
grep -q "certificados/ (root:$GROUP, 0640)" out || fail "the set-up does not say where the certificate went"
echo ok
