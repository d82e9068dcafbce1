-- The NF-e item's RECOPI number (the registration of an operation with immune paper), and the
-- view of the NF-e text that writes it.
ALTER TABLE kovra_nfe.item_nota_fiscal ADD COLUMN IF NOT EXISTS numero_recopi varchar(20);
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.numero_recopi IS 'RECOPI registration of an operation with immune paper';
SET LOCAL check_function_bodies = off;
\ir ../../views/nfe_envio.sql
