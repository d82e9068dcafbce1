#!/usr/bin/env bash
# kovra-setup fiscal makes the fiscal settings files from the shipped templates, one for each
# service whose tax-authority address is given, with that address; a wrong environment, a
# token without NFC-e or an address that is no https one is refused before anything is
# written; the authority's certificate is copied beside the files, the documents' XML go to
# the data folder, and the NFC-e token is readable by its owner and group only.
# kovra-setup certificado puts a company's certificate in place, readable by root and the
# group only, once it opens with its password.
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
cp a1.pem ca.pem
echo "0123456789ABCDEF" >csc
setup() { "$SRC/packaging/kovra-setup" fiscal --pasta "$TOP/etc" --dados "$TOP/var" --grupo "$GROUP" --uf GO "$@"; }

for bad in "--ambiente homologacao --nfe http://127.0.0.1:18443/ws|a tax authority's address is https://" \
           "--ambiente teste --nfe https://127.0.0.1:18443/ws|--ambiente is homologacao or producao" \
           "--ambiente producao|name the tax authority's address of each service" \
           "--ambiente producao --nfe https://127.0.0.1:18443/ws --csc-id 000001 --csc-arquivo csc|the NFC-e token is for NFC-e"; do
  args=${bad%|*} message=${bad#*|}
  # shellcheck disable=SC2086
  setup $args 2>err && fail "refused: $args"
  grep -q -- "$message" err || { cat err >&2; fail "the refusal of '$args' does not say: $message"; }
  [ ! -e "$TOP/etc" ] && [ ! -e "$TOP/var" ] || fail "a refused set-up wrote a folder"
done

setup --ambiente producao --nfe https://nfe.sefaz.go.gov.br/ws --nfce https://nfce.sefaz.go.gov.br/ws \
  --mdfe https://mdfe.svrs.rs.gov.br/ws --autoridade ca.pem --csc-id 000001 --csc-arquivo csc >out 2>&1 ||
  { cat out >&2; fail "the set-up"; }
for kind in nfe:nfe.sefaz.go.gov.br nfce:nfce.sefaz.go.gov.br mdfe:mdfe.svrs.rs.gov.br; do
  f="$TOP/etc/${kind%%:*}Config.ini" host=${kind#*:}
  grep -qx "Ambiente=1" "$f" || fail "$f: not production"
  grep -qx "UF=GO" "$f" || fail "$f: not the state"
  grep -qx "DiretorioEsquemas=$SRC/share/schemas" "$f" || fail "$f: not the project's schemas"
  grep -qx "Producao.Normal=https://$host/ws" "$f" || fail "$f: not its service's address"
  grep -qx "DiretorioXmlDestinatario=$TOP/var/xml/" "$f" || fail "$f: the documents' XML not in the data folder"
  grep -qx "AutoridadeServidor=$TOP/etc/autoridade-sefaz.pem" "$f" || fail "$f: not the authority copied beside it"
  grep -q "$f" out || fail "the set-up does not say where $f went"
done
[ ! -e "$TOP/etc/cteConfig.ini" ] || fail "a CT-e file without a CT-e address"
cmp -s ca.pem "$TOP/etc/autoridade-sefaz.pem" || fail "the authority's certificate is not copied"
[ "$(stat -c %a "$TOP/var/xml")" = 2770 ] || fail "the XML folder is not the clerks' group's"
[ "$(stat -c %a "$TOP/etc/nfceConfig.ini")" = 640 ] || fail "the NFC-e token is readable by every account"
grep -qx "TokenQrCode=0123456789ABCDEF" "$TOP/etc/nfceConfig.ini" || fail "the NFC-e token is not in nfceConfig.ini"
[ "$(stat -c %a "$TOP/etc/nfeConfig.ini")" = 644 ] || fail "nfeConfig.ini, without a secret, is not readable"

certificado() { "$SRC/packaging/kovra-setup" certificado "$@" --pasta "$TOP/etc" --grupo "$GROUP"; }
certificado 1 a1.pfx --senha-arquivo errada 2>err && fail "a certificate that does not open with its password"
grep -q "does not open with the password in errada" err || { cat err >&2; fail "the refusal of the password"; }
[ ! -e "$TOP/etc/certificados" ] || fail "a refused certificate wrote its folder"
certificado 1 a1.pfx --senha-arquivo senha >out 2>&1 || { cat out >&2; fail "the certificate"; }
[ "$(stat -c '%a %G' "$TOP/etc/certificados/empresa-1.pfx")" = "640 $GROUP" ] || fail "the certificate is not 0640 of $GROUP"
grep -q "company 1's certificate in $TOP/etc/certificados/empresa-1.pfx (root:$GROUP, 0640)" out || { cat out >&2; fail "where it went"; }
[ -z "$(find "$TOP/etc" -name '*.senha')" ] || fail "the certificate's password is kept on disk"
echo ok
