\ir ../roles.sql
-- the demo's logins only with the demo (db/demo/)
\if :{?demo}
\ir ../demo/roles.sql
\endif
