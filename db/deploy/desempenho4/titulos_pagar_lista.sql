-- The payable browser reads each index's rate and what was paid of each title once for the
-- statement: VALORES_DO_DIA takes them and only works out the open and updated values. Its
-- arguments keep their types and change their names, so the routine is made anew.
DROP FUNCTION IF EXISTS kovra_fin."pkg_titulo_pagar.valores_do_dia"(numeric, numeric, oracle.date, numeric, numeric, numeric, oracle.date, numeric, numeric, oracle.date);
\ir ../../packages/kovra_fin/pkg_titulo_pagar.sql
