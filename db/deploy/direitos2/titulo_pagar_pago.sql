-- A paid payable and its payments fixed; the supplier's account fixed once approved or paid.
\ir ../../seguranca/titulo_pagar.sql
