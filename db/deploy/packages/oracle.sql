-- The routines of oracle, package by package. Their bodies are checked when they
-- run: a routine may read a view or a routine of a schema that comes after.
SET LOCAL check_function_bodies = off;
\ir ../../packages/oracle/database_link.sql
\ir ../../packages/oracle/date_arithmetic.sql
\ir ../../packages/oracle/nls.sql
\ir ../../packages/oracle/to_char_text.sql
