-- What the third mapping screen's links and cost splits read: a purchase order bought for
-- direct application (its items' own cost allocation), the stock account of a material
-- family and group per company (freight cost of a related incoming note).
ALTER TABLE kovra_mat.ordem_compra ADD COLUMN IF NOT EXISTS direta numeric(1);
ALTER TABLE kovra_mat.item_compra ADD COLUMN IF NOT EXISTS aplicacao_direta numeric(1);
CREATE TABLE IF NOT EXISTS kovra_mat.item_compra_custo (
  id_item_compra_custo numeric(10) PRIMARY KEY,
  id_item_compra       numeric(10) NOT NULL,
  codigo_empenho       varchar(20),
  codigo_objeto_custo  numeric(10),
  valor                numeric(15,2)
);
CREATE TABLE IF NOT EXISTS kovra_mat.grupo_conta_contabil (
  codigo_empresa numeric(10) NOT NULL,
  codigo_familia numeric(10) NOT NULL,
  codigo_grupo   numeric(10) NOT NULL,
  conta_estoque  numeric(10),
  PRIMARY KEY (codigo_empresa, codigo_familia, codigo_grupo)
);
-- A material group names the consumption accounts its direct-application items may take: one
-- fixed account, the accounts listed for it, or all of them.
ALTER TABLE kovra_mat.grupo
  ADD COLUMN IF NOT EXISTS codigo_familia               numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_empenho               varchar(20),
  ADD COLUMN IF NOT EXISTS permite_todas_contas_consumo numeric(1) DEFAULT 0;
