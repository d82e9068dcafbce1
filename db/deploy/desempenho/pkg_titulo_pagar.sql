-- The payable title's open and updated values worked out from what was paid, for the browser
-- that reads what was paid of each title once.
\ir ../../packages/kovra_fin/pkg_titulo_pagar.sql
