-- The tables of oracle, each whole in its own file, a table after those it refers to.
\ir ../../schemas/oracle/link_routine.sql
