-- Purchase requests behind the purchase processes: the service order a request was made
-- for is the one an industrial-maintenance category expects on the item's distribution.
CREATE TABLE kovra_mat.solicitacao_compra (
  id_solicitacao_compra    numeric(10) PRIMARY KEY,
  ano_processo             numeric(4),
  numero_processo          numeric(10),
  id_item_compra           numeric(10),
  codigo_material          numeric(10),
  tipo                     numeric(1),
  codigo_almoxarifado      numeric(5),
  codigo_empenho           varchar(20),
  codigo_objeto_custo      numeric(10),
  sequencial_ordem_servico numeric(10)
);
CREATE INDEX solicitacao_compra_item ON kovra_mat.solicitacao_compra (id_item_compra);
CREATE INDEX solicitacao_compra_processo ON kovra_mat.solicitacao_compra (ano_processo, numero_processo);
