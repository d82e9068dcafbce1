#!/usr/bin/env bash
# Gives a database the database link MASTER, through which the ERP's SQL reaches the master
# plant's database (tables, sequences, packages), and imports the master's table list:
#   db/link.sh DBNAME MASTER_DBNAME     (connection from libpq's environment, as psql's)
# The link's address and credentials are settings: KOVRA_LINK_HOST (default 127.0.0.1, this
# cluster), KOVRA_LINK_PORT (default the port this cluster listens on), KOVRA_LINK_USER
# (default kovra_link) and
# KOVRA_LINK_PASSWORD (required). On this cluster the link's login role is (re)created here,
# with the master's rights of the transfer of shipped goods only (kovra_transferencia); a
# master elsewhere gives its link login that role the same way.
set -euo pipefail
DB=$1
MASTER=$2
: "${KOVRA_LINK_PASSWORD:?the database link needs KOVRA_LINK_PASSWORD}"
export KOVRA_LINK_PASSWORD
export KOVRA_LINK_USER=${KOVRA_LINK_USER:-kovra_link}
export KOVRA_LINK_HOST=${KOVRA_LINK_HOST:-127.0.0.1}
# the server's own port, however libpq reached it (a socket, PGPORT, a service file)
PORT=$(psql -X -q -t -A -d "$DB" -v ON_ERROR_STOP=1 -c "show port")
export KOVRA_LINK_PORT=${KOVRA_LINK_PORT:-$PORT}
export KOVRA_LINK_DB=$MASTER
{
  echo "\\set ON_ERROR_STOP 1"
  echo "SET client_min_messages = warning;"
  echo "\\getenv pw KOVRA_LINK_PASSWORD"
  echo "\\getenv user KOVRA_LINK_USER"
  echo "\\getenv host KOVRA_LINK_HOST"
  echo "\\getenv port KOVRA_LINK_PORT"
  echo "\\getenv master KOVRA_LINK_DB"
  if [ "$KOVRA_LINK_HOST" = 127.0.0.1 ] && [ "$KOVRA_LINK_PORT" = "$PORT" ]; then
    echo "SELECT format('CREATE ROLE %I LOGIN', :'user') WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = :'user') \\gexec"
    echo "SELECT format('ALTER ROLE %I LOGIN PASSWORD %L', :'user', :'pw') \\gexec"
    echo "SELECT format('REVOKE kovra_user FROM %I', :'user') WHERE pg_has_role(:'user', 'kovra_user', 'MEMBER') \\gexec"
    echo "SELECT format('GRANT kovra_transferencia TO %I', :'user') \\gexec"
  fi
  echo "SELECT oracle.create_database_link('master', :'host', :'port'::integer, :'master', :'user', :'pw');"
  echo "SELECT kovra.protege_vinculo('master');"
} | psql -q -X -d "$DB" -v ON_ERROR_STOP=1 >/dev/null
