-- What the third mapping screen's links and cost splits read besides the older screens' order
-- columns (the order's DIRETA mark, its items' cost allocation): an order item bought for direct
-- application, and the stock and stock-expense accounts of a material family and group per
-- company (freight cost of a related incoming note; the cost distribution's account rule 2).
ALTER TABLE kovra_mat.item_compra ADD COLUMN IF NOT EXISTS aplicacao_direta numeric(1);
-- The warehouse a direct order's item is delivered to (the mapping proposes it for the item).
ALTER TABLE kovra_mat.item_compra ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(5);
CREATE TABLE IF NOT EXISTS kovra_mat.grupo_conta_contabil (
  codigo_empresa        numeric(10) NOT NULL,
  codigo_familia        numeric(10) NOT NULL,
  codigo_grupo          numeric(10) NOT NULL,
  conta_estoque         numeric(10),
  conta_despesa_estoque numeric(10),
  PRIMARY KEY (codigo_empresa, codigo_familia, codigo_grupo)
);
-- A material group names the consumption accounts its direct-application items may take: one
-- fixed account, the accounts listed for it, or all of them.
ALTER TABLE kovra_mat.grupo
  ADD COLUMN IF NOT EXISTS codigo_familia               numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_empenho               varchar(20),
  ADD COLUMN IF NOT EXISTS permite_todas_contas_consumo numeric(1) DEFAULT 0;
