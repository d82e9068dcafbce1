#!/usr/bin/env bash
# The build installed as an office installs it, from its Debian packages:
#  - the packages kovra, kovra-db and kovra-demo of this build's version, which upgrades the
#    build of the commit before; lintian finds no error in them; the production packages carry
#    no demo row, login or token;
#  - installed with dpkg into a root of their own (this machine's, under an overlay: nothing
#    reaches the machine itself), as root installs them: the clerks' group, the data folder, the
#    office's connection as a configuration file;
#  - a PostgreSQL cluster made by initdb and started at its defaults but for its port, reached
#    as libpq reaches it (socket folder and port from the environment): kovra-db creates the
#    office's database without the demo, kovra-setup enters a company with its certificate (its
#    password stored encrypted) and the fiscal settings, kovra-db makes a clerk;
#  - the installed host, logged in headless as that clerk with the key in his own folder, lists
#    the company's receivables; it refuses a database behind and one ahead, and a settings file
#    with a secret every account reads;
#  - a database at the plan's tag @v1 upgraded by kovra-db, keeping its rows;
#  - no demo row, login or token in either database; purge takes /etc/kovra and /var/lib/kovra.
#   tests/install/InstallTest.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
SRC=$1 BUILD=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing the packages into a root of their own takes root"
  exit 77
fi
# the rest runs in a mount namespace of its own, where the overlay lives
if [ -z "${KOVRA_INSTALL_NS:-}" ]; then
  KOVRA_INSTALL_NS=1 exec unshare --mount --propagation private "$0" "$@"
fi
PGBIN=/usr/lib/postgresql/15/bin
TOP=$(mktemp -d /tmp/kovra-install.XXXXXX)
chmod 755 "$TOP"
R=$TOP/root
cleanup() {
  runuser -u postgres -- "$PGBIN/pg_ctl" -D "$TOP/data" -m immediate stop >/dev/null 2>&1 || true
  umount -R "$R" 2>/dev/null || true
  rm -rf "$TOP"
}
trap cleanup EXIT
in_root() { chroot "$R" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

# ---- the packages
(cd "$TOP" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$TOP/pkg" >"$TOP/cpack.log" 2>&1) ||
  { tail -30 "$TOP/cpack.log" >&2; fail "cpack"; }
VERSION=$(cat "$BUILD/versao/version.txt")
for p in kovra kovra-db kovra-demo; do
  deb=$(ls "$TOP"/pkg/${p}_*.deb 2>/dev/null) || fail "no package $p"
  [ "$(dpkg-deb -f "$deb" Version)" = "$VERSION" ] || fail "$p is version $(dpkg-deb -f "$deb" Version), not the build's $VERSION"
done
previous=$(cmake -DSOURCE_DIR="$SRC" -DREVISION=HEAD~1 -P "$SRC/cmake/Version.cmake" 2>&1)
dpkg --compare-versions "$previous" lt "$VERSION" || fail "this build's version $VERSION does not upgrade the commit before's ($previous)"
echo "versions: the commit before $previous, this build $VERSION"
lintian --tag-display-limit 0 "$TOP"/pkg/*.deb >"$TOP/lintian.out" 2>&1 || true
echo "lintian:"; sed 's/^/  /' "$TOP/lintian.out"
grep -q '^E: ' "$TOP/lintian.out" && fail "lintian finds errors in the packages"
KOVRA=$(ls "$TOP"/pkg/kovra_*.deb) DB=$(ls "$TOP"/pkg/kovra-db_*.deb) DEMO=$(ls "$TOP"/pkg/kovra-demo_*.deb)
depends=$(dpkg-deb -f "$KOVRA" Depends)
for lib in libqt6widgets6 libpq5 libxmlsec1-openssl libc6 adduser; do
  [[ $depends == *"$lib"* ]] || fail "kovra does not depend on $lib: $depends"
done
[[ $(dpkg-deb -f "$DEMO" Depends) == *"kovra-db (= $VERSION)"* ]] || fail "kovra-demo does not depend on its kovra-db"
# no demo in the production packages: no file of it, no demo login's password, no sandbox address
for deb in "$KOVRA" "$DB"; do
  dpkg-deb -x "$deb" "$TOP/x"
done
[ -z "$(find "$TOP/x" -path '*/db/demo*' | head -1)" ] || fail "a production package carries the demo: $(find "$TOP/x" -path '*/db/demo*' | head -1)"
grep -rlE "PASSWORD '(kovra|faturista|supervisor|operador|vendedor)'|127\.0\.0\.1:180[0-9][0-9]" "$TOP/x/usr/share/kovra" "$TOP/x/usr/bin" \
  >"$TOP/demo-files" && fail "a production package carries demo logins or sandbox addresses: $(head -3 "$TOP/demo-files")"
dpkg-deb -c "$DEMO" >"$TOP/demo-contents"
grep -q "/usr/share/kovra/db/demo/roles.sql" "$TOP/demo-contents" || fail "the demo package has not the demo's logins"

# ---- installed into a root of its own
mkdir -p "$TOP/upper" "$TOP/work" "$R"
mount -t overlay overlay -o "lowerdir=/,upperdir=$TOP/upper,workdir=$TOP/work" "$R"
for d in proc sys dev; do mount --rbind "/$d" "$R/$d"; done
mkdir -p "$R/pkg" "$R$TOP/run"
mount --bind "$TOP/pkg" "$R/pkg"
! in_root dpkg -s kovra >/dev/null 2>&1 || fail "the root has kovra installed already"
in_root dpkg -i /pkg/"$(basename "$DB")" /pkg/"$(basename "$KOVRA")" >"$TOP/dpkg.log" 2>&1 || { cat "$TOP/dpkg.log" >&2; fail "dpkg -i"; }
for f in /usr/bin/kovra-host /usr/bin/kovra-setup /usr/bin/kovra-db /usr/lib/kovra/libfaturix.so /usr/lib/kovra/libvendix.so \
         /usr/share/kovra/schemas/nfe/nfe_v4.00.xsd /usr/share/kovra/db/sqitch.plan /usr/share/applications/kovra-host.desktop \
         /usr/share/man/man1/kovra-host.1.gz /usr/share/man/man8/kovra-db.8.gz /usr/share/doc/kovra/copyright \
         /usr/share/doc/kovra/changelog.gz /etc/kovra/kovra.ini; do
  [ -e "$R$f" ] || fail "the installation has no $f"
done
[ ! -e "$R/usr/share/kovra/db/demo" ] || fail "the demo is installed without its package"
in_root getent group kovra >/dev/null || fail "the package did not make the group kovra"
[ "$(in_root stat -c '%U:%G %a' /var/lib/kovra)" = "root:kovra 2750" ] || fail "/var/lib/kovra is $(in_root stat -c '%U:%G %a' /var/lib/kovra)"
grep -q "/etc/kovra/kovra.ini" <<<"$(in_root dpkg-query -W -f='${Conffiles}\n' kovra)" || fail "kovra.ini is no configuration file of the package"
in_root desktop-file-validate /usr/share/applications/kovra-host.desktop || fail "the desktop entry is not valid"

# ---- the server: initdb's cluster, at its defaults but for a free port and its socket folder
PORT=$((61000 + RANDOM % 4000))
while (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null; do PORT=$((61000 + RANDOM % 4000)); done
mkdir -p "$TOP/run" "$TOP/data"
chown postgres "$TOP/run" "$TOP/data"
runuser -u postgres -- "$PGBIN/initdb" -D "$TOP/data" >/dev/null 2>&1
runuser -u postgres -- "$PGBIN/pg_ctl" -D "$TOP/data" -l "$TOP/run/server.log" -w -o "-p $PORT -k $TOP/run" start >/dev/null
mount --bind "$TOP/run" "$R$TOP/run"
admin() { in_root env PGHOST="$TOP/run" PGPORT="$PORT" PGUSER=postgres "$@"; }
q() { admin psql -X -q -t -A -v ON_ERROR_STOP=1 -d "${2:-kovra}" -c "$1"; }

admin kovra-db create kovra --chave /root/kovra-chave >"$TOP/out" 2>&1 || { cat "$TOP/out" >&2; fail "kovra-db create"; }
for s in "the server: PostgreSQL 15" "loaded the schemas into kovra: " "kovra is ready"; do
  grep -q "^kovra-db: $s" "$TOP/out" || { cat "$TOP/out" >&2; fail "kovra-db create does not say: $s"; }
done

# the company, its certificate and the fiscal settings of this machine
( cd "$R/root"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -keyout a1.key -out a1.pem -subj "/CN=FRIGORIFICO ESCRITORIO:11444777000161" 2>/dev/null
  echo "Senha-do-A1-7731" >senha
  openssl pkcs12 -export -inkey a1.key -in a1.pem -out a1.pfx -passout file:senha
  cp a1.pem sefaz-ca.pem )
admin kovra-setup empresa 1 --razao-social "FRIGORIFICO ESCRITORIO LTDA" --cnpj 11.444.777/0001-61 --uf GO \
  --chave /root/kovra-chave --certificado /root/a1.pfx --senha-arquivo /root/senha >"$TOP/out" 2>&1 ||
  { cat "$TOP/out" >&2; fail "kovra-setup empresa"; }
in_root kovra-setup certificado 1 /root/a1.pfx --senha-arquivo /root/senha >>"$TOP/out" 2>&1 || { cat "$TOP/out" >&2; fail "kovra-setup certificado"; }
in_root kovra-setup fiscal --ambiente homologacao --uf GO --nfe https://127.0.0.1:1/ws --autoridade /root/sefaz-ca.pem \
  >>"$TOP/out" 2>&1 || { cat "$TOP/out" >&2; fail "kovra-setup fiscal"; }
case "$(q "select senha_certificado from kovra_nfe.parametros where codigo_empresa = 1")" in
  cifra:*) ;;
  *) fail "the certificate's password is not stored encrypted" ;;
esac
[ "$(q "select caminho_certificado from kovra_nfe.parametros where codigo_empresa = 1")" = /etc/kovra/certificados/empresa-1.pfx ] ||
  fail "the company's certificate is not where kovra-setup certificado put it"
[ "$(in_root stat -c '%U:%G %a' /etc/kovra/certificados/empresa-1.pfx)" = "root:kovra 640" ] || fail "the certificate is readable by others"
! grep -rq "Senha-do-A1-7731" "$R/etc/kovra" "$R/var/lib/kovra" || fail "the certificate's password is in clear on disk"
grep -qx "AutoridadeServidor=/etc/kovra/autoridade-sefaz.pem" "$R/etc/kovra/nfeConfig.ini" || fail "the authority's certificate is not copied beside the settings"
grep -qx "DiretorioXmlDestinatario=/var/lib/kovra/xml/" "$R/etc/kovra/nfeConfig.ini" || fail "the documents' XML are not under /var/lib/kovra"

# the clerk, his account on this machine (a member of kovra) and his copy of the key
echo "Cx-2027-maria" | admin kovra-db clerk maria --banco kovra --nome "MARIA SOUZA" --direitos visualizar_titulo_receber \
  >"$TOP/out" 2>&1 || { cat "$TOP/out" >&2; fail "kovra-db clerk"; }
in_root useradd -m -G kovra maria
in_root install -d -o maria -m 700 /home/maria/.config /home/maria/.config/kovra
in_root install -o maria -m 600 /root/kovra-chave /home/maria/.config/kovra/chave-segredos
printf '[Conexao]\nServidor=127.0.0.1\nPorta=%s\nBanco=%s\nTLS=prefer\n' "$PORT" kovra >"$R/etc/kovra/kovra.ini"
host_as_maria() {
  chroot --userspec=maria:maria --groups=kovra "$R" env -i PATH=/usr/bin:/bin HOME=/home/maria LANG=C.UTF-8 \
    KOVRA_PASSWORD=Cx-2027-maria QT_QPA_PLATFORM=offscreen kovra-host --headless --user maria "$@"
}
host_as_maria --call ex_titulo_receber --modal --grab /tmp/grab-$$ >"$TOP/out" 2>&1 || { cat "$TOP/out" >&2; fail "the clerk's receivables"; }
grep -q "^libfaturix.so: " "$TOP/out" || { cat "$TOP/out" >&2; fail "the modules did not load"; }
grab=$(ls "$R"/tmp/grab-$$/*.png 2>/dev/null | head -1 || true)
[ -n "$grab" ] || { cat "$TOP/out" >&2; fail "the receivables browser did not open"; }
mkdir -p "$BUILD/screens" && cp "$grab" "$BUILD/screens/install-titulos-receber.png"
grep -q "chave dos segredos" "$TOP/out" && { cat "$TOP/out" >&2; fail "the host did not find the key in the clerk's folder"; }
# without the key: the host says what will not work
mv "$R/home/maria/.config/kovra/chave-segredos" "$R/home/maria/chave"
host_as_maria >"$TOP/out" 2>&1 || { cat "$TOP/out" >&2; fail "the login without the key"; }
grep -q "não tem a chave dos segredos do KOVRA (/home/maria/.config/kovra/chave-segredos" "$TOP/out" ||
  { cat "$TOP/out" >&2; fail "the host does not say the key is missing"; }
mv "$R/home/maria/chave" "$R/home/maria/.config/kovra/chave-segredos"
# a secret in a settings file every account reads: refused, naming the file and the chmod
printf '[CobreBemX]\nSenha=boleto\n' >>"$R/etc/kovra/kovra.ini"
host_as_maria >"$TOP/out" 2>&1 && fail "the host ran with a secret every account reads"
grep -q "/etc/kovra/kovra.ini guarda um segredo (Senha).*chmod 640 /etc/kovra/kovra.ini" "$TOP/out" || { cat "$TOP/out" >&2; fail "the refusal"; }
printf '[Conexao]\nServidor=127.0.0.1\nPorta=%s\nBanco=%s\nTLS=prefer\n' "$PORT" kovra >"$R/etc/kovra/kovra.ini"

# a database behind this build, and one ahead of it
q "CREATE DATABASE atras TEMPLATE kovra" postgres
q "CREATE DATABASE adiante TEMPLATE kovra" postgres
q "DELETE FROM sqitch.changes WHERE change = 'instalacao/versao_do_banco'" atras
q "INSERT INTO sqitch.changes SELECT md5(change_id), md5(script_hash), 'futuro/alteracao', project, note, committed_at, committer_name,
     committer_email, planned_at, planner_name, planner_email FROM sqitch.changes WHERE change = 'instalacao/versao_do_banco'" adiante
for d in atras adiante; do q "GRANT CONNECT ON DATABASE $d TO maria" postgres; done
sed -i 's/^Banco=kovra/Banco=atras/' "$R/etc/kovra/kovra.ini"
host_as_maria >"$TOP/out" 2>&1 && fail "the host logged in to a database behind it"
grep -q "O banco de dados atras é de uma versão anterior a esta do KOVRA ($VERSION): faltam-lhe 1 alteração(ões) (instalacao/versao_do_banco).*kovra-db upgrade atras" \
  "$TOP/out" || { cat "$TOP/out" >&2; fail "the refusal of a database behind"; }
echo "a database behind: $(head -1 "$TOP/out")"
sed -i 's/^Banco=atras/Banco=adiante/' "$R/etc/kovra/kovra.ini"
host_as_maria >"$TOP/out" 2>&1 && fail "the host logged in to a database ahead of it"
grep -q "O banco de dados adiante foi atualizado por uma versão mais nova do KOVRA: tem 1 alteração(ões) que esta versão ($VERSION) não conhece (futuro/alteracao)" \
  "$TOP/out" || { cat "$TOP/out" >&2; fail "the refusal of a database ahead"; }
echo "a database ahead: $(head -1 "$TOP/out")"
sed -i 's/^Banco=adiante/Banco=kovra/' "$R/etc/kovra/kovra.ini"

# a database at the tag @v1, as an office installed it then, upgraded keeping its rows
q "CREATE DATABASE antiga ENCODING 'UTF8' TEMPLATE template0" postgres
q "ALTER DATABASE antiga SET search_path = \"\$user\", public, oracle" postgres
in_root sh -c "cd /usr/share/kovra/db && PGHOST=$TOP/run PGPORT=$PORT PGUSER=postgres KOVRA_KEY_FILE=/root/kovra-chave \
  sqitch deploy --to @v1 --client ./psql.sh \"\$(./target.sh antiga)\"" >"$TOP/v1.log" 2>&1 || { tail -20 "$TOP/v1.log" >&2; fail "the database at @v1"; }
q "INSERT INTO kovra.traducao_erro (padrao, mensagem) VALUES ('DO-ESCRITORIO', 'uma linha do escritório')" antiga
echo "Cx-2027-maria" | admin kovra-db clerk maria --existing --banco antiga >/dev/null 2>&1 || fail "maria made a clerk of antiga"
admin kovra-db upgrade antiga --chave /root/kovra-chave >"$TOP/out" 2>&1 || { cat "$TOP/out" >&2; fail "kovra-db upgrade"; }
grep -q "^kovra-db: antiga is at its change rights; deploying [0-9]* change(s):" "$TOP/out" || { cat "$TOP/out" >&2; fail "the upgrade does not say what it deploys"; }
grep -q "^kovra-db:   + instalacao/versao_do_banco \.* ok" "$TOP/out" || { cat "$TOP/out" >&2; fail "the upgrade does not name its changes"; }
grep -q "^kovra-db: antiga is at this version: [0-9]* change(s) in [0-9]* s" "$TOP/out" || { cat "$TOP/out" >&2; fail "the upgrade's end"; }
[ "$(q "select mensagem from kovra.traducao_erro where padrao = 'DO-ESCRITORIO'" antiga)" = "uma linha do escritório" ] || fail "the upgrade lost the office's row"
[ "$(q "select count(*) from sqitch.changes" antiga)" = "$(q "select count(*) from sqitch.changes")" ] || fail "the upgraded database lacks changes"
sed -i 's/^Banco=kovra/Banco=antiga/' "$R/etc/kovra/kovra.ini"
host_as_maria >"$TOP/out" 2>&1 || { cat "$TOP/out" >&2; fail "the clerk's login to the upgraded database"; }

# no demo row, login or token: only the tables every installation fills hold rows, no text
# of the demo is anywhere, every sequence is where it starts
[ -z "$(q "select string_agg(rolname, ' ') from pg_roles where rolname in ('kovra', 'faturista', 'supervisor', 'operador', 'vendedor')" postgres)" ] ||
  fail "a demo login is on the server"
for d in kovra antiga; do
  tables=$(admin psql -X -q -t -A -d "$d" <<'SQL'
SELECT string_agg(t, ' ' ORDER BY t) FROM (
  SELECT format('%I.%I', table_schema, table_name) t,
         (xpath('/row/c/text()', query_to_xml(format('SELECT count(*) c FROM %I.%I', table_schema, table_name), false, true, '')))[1]::text::int n
    FROM information_schema.tables WHERE table_type = 'BASE TABLE' AND table_schema LIKE 'kovra%' AND table_schema NOT LIKE '%@%') x
 WHERE n > 0
SQL
)
  # the configuration row, the wording of errors, the registers of secret columns, numbered
  # columns and authorised documents, the card brands of the NFC-e, the official NCM table,
  # and what this test entered (the company, its parameters, the clerk)
  unexpected=
  for t in $tables; do
    case "$t" in
      kovra.config_kovra|kovra.traducao_erro|kovra.coluna_segredo|kovra.contador_numeracao|kovra.documento_autorizado|kovra_pdv.bandeira_cartao|kovra_fis.ncm_oficial|kovra_fis.empresa|kovra_nfe.parametros|kovra_rh.funcionario) ;;
      *) unexpected+=" $t" ;;
    esac
  done
  [ -z "$unexpected" ] || fail "$d holds rows in tables no installation fills:$unexpected"
  admin pg_dump --data-only -d "$d" >"$TOP/dump.sql"
  for mark in FATURISTA SUPERVISOR "VALE DO RIO VERDE" "FRIGORIFICO CORIMBA" "127.0.0.1:18" "45.678.901/0001-23"; do
    ! grep -q "$mark" "$TOP/dump.sql" || fail "$d holds the demo's '$mark'"
  done
  [ "$(q "select count(*) from pg_sequences where schemaname like 'kovra%' and last_value is not null" "$d")" = 0 ] ||
    fail "$d has sequences moved past their start: $(q "select string_agg(sequencename, ' ') from pg_sequences where schemaname like 'kovra%' and last_value is not null" "$d")"
done

# purge takes what the package and kovra-setup made, and says what stays
in_root dpkg --purge kovra kovra-db >"$TOP/out" 2>&1 || { cat "$TOP/out" >&2; fail "dpkg --purge"; }
for d in /etc/kovra /var/lib/kovra /usr/bin/kovra-host; do [ ! -e "$R$d" ] || fail "purge left $d"; done
grep -q "each clerk's ~/.config/kovra" "$TOP/out" || { cat "$TOP/out" >&2; fail "purge does not say what stays"; }
[ -e "$R/home/maria/.config/kovra/chave-segredos" ] || fail "purge took a clerk's own file"
echo ok
