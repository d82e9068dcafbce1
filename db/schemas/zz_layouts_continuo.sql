-- What the item rows of the continuous-form notes read beyond the invoiced-notes browser:
-- the percentage of a note's discount, the order's delivery place by name and the company's
-- observation for notes with one.
ALTER TABLE kovra_mat.nota_saida_desconto ADD COLUMN IF NOT EXISTS percentual numeric(7,4);
ALTER TABLE kovra_mat.nota_saida_desconto ADD COLUMN IF NOT EXISTS tipo varchar(2);
ALTER TABLE kovra_ven.pedido ADD COLUMN IF NOT EXISTS local_entrega varchar(60);
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS observacao_local_entrega varchar(80);
