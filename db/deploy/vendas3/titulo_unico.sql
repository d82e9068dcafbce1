-- The note editor's titles and the invoicing run's are made by one routine, with the bank of
-- their collection kind.
\ir ../../packages/kovra_ven/nota_editor.sql
\ir ../../packages/kovra_fin/gera_titulo.sql
