-- The note's change history leaves out an empty column the save fills with zero or an empty
-- text: the clerk changed nothing there.
SET LOCAL check_function_bodies = off;
\ir ../../packages/kovra_mat/notas_fiscais.sql
