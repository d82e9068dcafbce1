-- What the older mapping screens read besides the newer one's columns: the entry operation's
-- default IPI situation, taken when the clerk maps a CFOP on the first generation.
ALTER TABLE kovra_mat.natureza_operacao ADD COLUMN IF NOT EXISTS cst_padrao_ipi varchar(3);

-- A direct purchase order carries its items' cost split itself (its cost rows); any other order's
-- items take theirs from the purchase requests behind them.
ALTER TABLE kovra_mat.ordem_compra ADD COLUMN IF NOT EXISTS direta numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS kovra_mat.item_compra_custo (
  id_item_compra_custo numeric(10) PRIMARY KEY,
  id_item_compra       numeric(10) NOT NULL,
  codigo_empenho       varchar(20),
  codigo_objeto_custo  numeric(10),
  valor                numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_compra_custo_item ON kovra_mat.item_compra_custo (id_item_compra);

-- A producer note typed with its access key is an electronic one: a carrier's CT-e naming a
-- paper producer note is matched only against the notes without a key.
ALTER TABLE kovra_pec.nota_fiscal_produtor ADD COLUMN IF NOT EXISTS chave_acesso varchar(44);
-- A direct order's item says whether it is applied at once ('A') or stocked ('E').
ALTER TABLE kovra_mat.item_compra ADD COLUMN IF NOT EXISTS tipo_aplicacao varchar(1);
