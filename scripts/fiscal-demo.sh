#!/usr/bin/env bash
# The fiscal components' demo set-up, made once and kept in var/fiscal: a demo
# certificate authority, the tax-authority stand-in's certificate for 127.0.0.1 (issued
# by it), an A1 certificate of the demo company (CNPJ 11222333000181) with a password
# made here (var/fiscal/a1-password, readable by this user only), its NFC-e QR-code token
# (var/fiscal/nfce-csc, likewise, written to nfceConfig.ini), and the settings
# files beside kovra-host pointing at the stand-in in homologation (and trusting the
# certificate of the sandbox's STARTTLS mail server, made when it starts).
# The demo database's company 1 (and the traceability company 87, which sends its notes as
# the plant does) gets var/fiscal/empresa-1-a1.pfx as its CAMINHO_CERTIFICADO and the content
# of var/fiscal/a1-password as its SENHA_CERTIFICADO, unless a certificate of its own was set there. The demo supplier's certificate (var/fiscal/fornecedor-a1.pfx) signs
# the NF-e and CT-e it sent to companies 1 and 2 (kovra-demo-notas).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
DIR="$ROOT/var/fiscal"
BIN="$ROOT/build/bin"
PORT=${KOVRA_TAXAUTHORITY_PORT:-18443}
# The published schema packages the engine and the tax-authority stand-in validate with,
# carried by the project.
SCHEMAS=${KOVRA_SCHEMAS_DIR:-$ROOT/share/schemas}
if [ ! -f "$SCHEMAS/nfe/nfe_v4.00.xsd" ]; then
  echo "fiscal-demo.sh: the fiscal schemas are missing from $SCHEMAS (nfe/nfe_v4.00.xsd);" \
    "restore share/schemas from git (git checkout -- share/schemas) or name the folder in KOVRA_SCHEMAS_DIR" >&2
  exit 1
fi
mkdir -p "$DIR/xml"
chmod 700 "$DIR"
cd "$DIR"
if [ ! -f demo-authority.pem ]; then
  openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -keyout demo-authority.key -out demo-authority.pem \
    -subj "/C=BR/O=KOVRA Demo/CN=KOVRA Demo Authority" 2>/dev/null
fi
if [ ! -f taxauthority.pem ]; then
  openssl req -newkey rsa:2048 -nodes -keyout taxauthority.key -out taxauthority.csr -subj "/CN=127.0.0.1" 2>/dev/null
  printf 'subjectAltName=IP:127.0.0.1\n' >taxauthority.ext
  openssl x509 -req -in taxauthority.csr -CA demo-authority.pem -CAkey demo-authority.key -CAcreateserial \
    -days 3650 -extfile taxauthority.ext -out taxauthority.pem 2>/dev/null
  rm -f taxauthority.csr taxauthority.ext
fi
# An A1 certificate issued by the demo authority, with a password made here (readable by this
# user only): a1 FILE PASSWORD-FILE SUBJECT
a1() {
  [ -f "$1" ] && return
  (umask 077 && openssl rand -hex 16 >"$2")
  openssl req -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.csr" -subj "$3" 2>/dev/null
  openssl x509 -req -in "$1.csr" -CA demo-authority.pem -CAkey demo-authority.key -CAcreateserial \
    -days 365 -out "${1%.pfx}.pem" 2>/dev/null
  (umask 077 && openssl pkcs12 -export -inkey "$1.key" -in "${1%.pfx}.pem" -out "$1" -passout "file:$2")
  rm -f "$1.key" "$1.csr"
}
a1 empresa-1-a1.pfx a1-password \
  "/C=BR/O=FRIGORIFICO VALE DO RIO VERDE LTDA/CN=FRIGORIFICO VALE DO RIO VERDE LTDA:11222333000181"
# The branch (company 2, CNPJ 11222333000262) asks the distribution with its own certificate.
a1 empresa-2-a1.pfx a1-password-2 "/C=BR/O=FRIGORIFICO VALE DO RIO VERDE LTDA/CN=FRIGOVALE FILIAL CUIABA:11222333000262"
# The demo supplier, its own carrier too, signs the NF-e and CT-e it sent to companies 1 and 2.
a1 fornecedor-a1.pfx a1-password-fornecedor \
  "/C=BR/O=AGROPECUARIA SERRA AZUL LTDA/CN=AGROPECUARIA SERRA AZUL LTDA:04252011000110"
# The demo carrier (carrier 1) signs the CT-e and MDF-e the transport-management stand-in issues.
a1 transportadora-a1.pfx a1-password-transportadora \
  "/C=BR/O=TRANSPORTES RIO VERDE LTDA/CN=TRANSPORTES RIO VERDE LTDA:52147896000130"
# The demo company's NFC-e token (CSC) of the state, number 1: made here, a secret.
[ -f nfce-csc ] || (umask 077 && openssl rand -hex 18 | tr 'a-f' 'A-F' >nfce-csc)
chmod 600 demo-authority.key taxauthority.key a1-password empresa-1-a1.pfx a1-password-2 empresa-2-a1.pfx \
  a1-password-fornecedor fornecedor-a1.pfx a1-password-transportadora transportadora-a1.pfx nfce-csc
mkdir -p "$BIN"
for kind in NFe NFCe CTe MDFe; do
  file="$BIN/$(echo "$kind" | tr 'A-Z' 'a-z')Config.ini"
  qrcode=
  # an NF-e's EPEC goes to the national environment, beside the state's services
  epec=$PORT
  [ "$kind" = NFe ] && epec=$((PORT + 1))
  if [ "$kind" = NFCe ]; then
    qrcode="IdTokenQrCode=000001
TokenQrCode=$(cat nfce-csc)
UrlQrCode=https://nfeweb.sefaz.go.gov.br/nfeweb/sites/nfce/danfeNFCe
UrlChave=www.sefaz.go.gov.br/nfce/consulta"
  fi
  (umask 077 && : >"$file")
  chmod 600 "$file"
  cat >"$file" <<INI
[$kind]
Ambiente=2
ModoOperacao=Normal
DiretorioEsquemas=$SCHEMAS
DiretorioXmlDestinatario=$DIR/xml/
AutoridadeServidor=$DIR/demo-authority.pem
AutoridadesEmitentes=$DIR/demo-authority.pem
TimeOutConexao=5000
TimeOutLeitura=30000
$qrcode
[Servidores]
Homologacao.Normal=https://127.0.0.1:$PORT/ws
Homologacao.SVCAN=https://127.0.0.1:$PORT/svc-an
Homologacao.SVCRS=https://127.0.0.1:$PORT/svc-rs
Homologacao.SVCSP=https://127.0.0.1:$PORT/svc-sp
Homologacao.EPEC=https://127.0.0.1:$epec/epec
Homologacao.Contingencia=https://127.0.0.1:$PORT/contingencia
[Email]
AutoridadeServidor=$ROOT/var/sandbox/smtp-starttls/servidor.pem
INI
done
# What the tax-authority stand-in of kovra-sandbox serves with (its data folder).
mkdir -p "$ROOT/var/sandbox/taxauthority"
cat >"$ROOT/var/sandbox/taxauthority/taxauthority.ini" <<INI
[TaxAuthority]
Schemas=$SCHEMAS
ClientAuthority=$DIR/demo-authority.pem
Certificate=$DIR/taxauthority.pem
Key=$DIR/taxauthority.key
INI
# What the transport-management stand-in issues with: the carrier's certificate; its operator
# decides a cancellation two minutes after it was asked for.
mkdir -p "$ROOT/var/sandbox/transport" "$ROOT/var/sandbox/managerdoc"
cat >"$ROOT/var/sandbox/transport/transport.ini" <<INI
[Transport]
Schemas=$SCHEMAS
Certificate=$DIR/transportadora-a1.pfx
PasswordFile=$DIR/a1-password-transportadora
PrazoAprovacao=120
INI
# The demo company's certificate where the manager reads it. The password, and the key it
# is stored encrypted with, go to psql on its input, never on a command line or in a log.
eval "$(KOVRA_CLUSTER=demo "$ROOT/scripts/pg.sh" env)"
if [ "$(PGHOST=$KOVRA_PGHOST PGPORT=$KOVRA_PGPORT psql -X -q -t -A -U "$KOVRA_PGADMIN" -d postgres \
      -c "select 1 from pg_database where datname = 'kovra_demo'" 2>/dev/null)" = 1 ]; then
  { printf '\\set chave %s\n' "$(cat "$KOVRA_KEY_FILE")"
    printf '%s\n' "SELECT set_config('kovra.chave_segredos', :'chave', false) \\g /dev/null" '\unset chave'
    printf '\\set senha %s\n' "$(cat a1-password)"
    printf '%s\n' "UPDATE kovra_nfe.parametros SET caminho_certificado = :'caminho', senha_certificado = :'senha'" \
      " WHERE codigo_empresa IN (1, 87) AND (caminho_certificado IS NULL OR caminho_certificado = :'caminho');"
    # the branch manifests and downloads its notes with its own certificate
    printf '\\set senha %s\n' "$(cat a1-password-2)"
    printf '%s\n' "UPDATE kovra_nfe.parametros SET caminho_certificado = :'caminho2', senha_certificado = :'senha'" \
      " WHERE codigo_empresa = 2 AND (caminho_certificado IS NULL OR caminho_certificado = :'caminho2');" '\unset senha'
  } | PGHOST=$KOVRA_PGHOST PGPORT=$KOVRA_PGPORT psql -X -q -v ON_ERROR_STOP=1 -U "$KOVRA_PGADMIN" -d kovra_demo \
        -v caminho="$DIR/empresa-1-a1.pfx" -v caminho2="$DIR/empresa-2-a1.pfx" >/dev/null
  # The demo's authorised notes and CT-e get the XML the engine makes, signed with this certificate,
  # and the tax authority's stand-in knows them (its seed, taken when the sandbox starts); so
  # it knows the supplier's documents to the companies, signed with the supplier's certificate.
  # The resolved MultiCTe load lists get the carrier's CT-e and MDF-e, which the
  # transport-management stand-in then holds (var/sandbox/transport/cargas-demo.json); the
  # document manager's stand-in knows the branch's notes it authorised (var/sandbox/managerdoc).
  PGHOST=$KOVRA_PGHOST PGPORT=$KOVRA_PGPORT PGUSER=$KOVRA_PGADMIN "$BIN/kovra-demo-notas" kovra_demo \
    "$DIR/empresa-1-a1.pfx" "$DIR/a1-password" "$SCHEMAS" "$ROOT/var/sandbox/taxauthority/notas-demo.json" \
    "$DIR/xml" "$BIN/nfceConfig.ini" "$DIR/fornecedor-a1.pfx" "$DIR/a1-password-fornecedor" \
    "$DIR/transportadora-a1.pfx" "$DIR/a1-password-transportadora" "$ROOT/var/sandbox/transport/cargas-demo.json" \
    "$ROOT/var/sandbox/managerdoc/notas-demo.json" ||
    echo "fiscal-demo.sh: kovra-demo-notas failed (its message above): the demo's authorised notes keep" \
         "their unsigned stand-in XML" >&2
fi
# The document-manager stand-in keeps its NFS-e in a database of its own (kovra_managerdoc,
# made once), which the manual NFS-e key dialog reaches through EdocNFSe.ini beside kovra-host.
if [ "$(PGHOST=$KOVRA_PGHOST PGPORT=$KOVRA_PGPORT psql -X -q -t -A -U "$KOVRA_PGADMIN" -d postgres \
      -c "select 1 from pg_database where datname = 'kovra_managerdoc'" 2>/dev/null)" != 1 ]; then
  PGHOST=$KOVRA_PGHOST PGPORT=$KOVRA_PGPORT psql -X -q -U "$KOVRA_PGADMIN" -d postgres \
    -c "CREATE DATABASE kovra_managerdoc" >/dev/null
fi
mkdir -p "$ROOT/var/sandbox/managerdoc"
touch "$ROOT/var/sandbox/managerdoc/managerdoc.ini"
if ! grep -q '^\[NFSe\]' "$ROOT/var/sandbox/managerdoc/managerdoc.ini"; then
  printf '[NFSe]\nBanco="host=%s port=%s user=%s dbname=kovra_managerdoc"\n' \
    "$KOVRA_PGHOST" "$KOVRA_PGPORT" "$KOVRA_PGADMIN" >>"$ROOT/var/sandbox/managerdoc/managerdoc.ini"
fi
# It asks the tax authority's distribution for the documents addressed to the companies
# (the synchronisation of the incoming-invoice key check) with company 1's certificate, and
# for the branch's with the branch's own.
if ! grep -q '^\[DFe\]' "$ROOT/var/sandbox/managerdoc/managerdoc.ini"; then
  printf '[DFe]\nConfigNFe=%s\nUF=GO\nCertificado=%s\nArquivoSenha=%s\n' \
    "$BIN/nfeConfig.ini" "$DIR/empresa-1-a1.pfx" "$DIR/a1-password" >>"$ROOT/var/sandbox/managerdoc/managerdoc.ini"
fi
if ! grep -q '^\[DFe.11222333000262\]' "$ROOT/var/sandbox/managerdoc/managerdoc.ini"; then
  printf '[DFe.11222333000262]\nConfigNFe=%s\nUF=MT\nCertificado=%s\nArquivoSenha=%s\n' \
    "$BIN/nfeConfig.ini" "$DIR/empresa-2-a1.pfx" "$DIR/a1-password-2" >>"$ROOT/var/sandbox/managerdoc/managerdoc.ini"
fi
# The alias holds a login: readable by its owner only.
if [ ! -f "$BIN/EdocNFSe.ini" ]; then
  (umask 077; printf '[EdocNFSe]\nSERVER NAME=127.0.0.1:%s/kovra_managerdoc\nUSER NAME=faturista\nPASSWORD=faturista\nCodigoMunicipio=5218805\n' \
    "$KOVRA_PGPORT" >"$BIN/EdocNFSe.ini")
fi
# The SAT manager's cookie of the demo's SAT terminal (a deployment setting, kept beside
# kovra-host and readable by its owner only); the SAT stand-in accepts any complete one.
if [ ! -f "$BIN/SAT.ini" ]; then
  (umask 077; printf '[SAT]\nCNPJ=11222333000181\nGrupo=FRIGOVALE\nUsuario=demo\nSenha=%s\n' "$(openssl rand -hex 8)" \
    >"$BIN/SAT.ini")
fi
