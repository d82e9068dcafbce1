-- Entry batches: boxes that production put into stock.
CREATE TABLE kovra_pcp.lote_entrada (
  id_lote_entrada          numeric(12) PRIMARY KEY,
  id_tabela_pcp            numeric(10),
  sequencial_produto       numeric(10),
  codigo_almoxarifado      numeric(5),
  peso                     numeric(15,3),
  codigo_sif               varchar(10),
  id_pallet_expedicao      numeric(12),
  id_quarteio              numeric(10),
  numero_caixa             varchar(20),
  id_pallet                numeric(12),
  id_endereco_almoxarifado numeric(10),
  quantidade               numeric(15,3),
  expedido                 numeric(1) DEFAULT 0,
  cancelado                numeric(1) DEFAULT 0,
  data_producao            oracle.date,
  data_etiqueta            oracle.date,
  data_impressa            oracle.date,
  data_validade            oracle.date,
  -- The host's certificate forms: the document a batch travelled with, the parts a product is
  -- certified as, and the rows of the loose-sheet form.
  -- the packed box it was shipped as
  id_item_pedido_lote      numeric(12),
  tipo_documento           varchar(1),   -- 'G' transit guide, 'C' certificate
  numero_documento         numeric(10),
  tara_total               numeric(15,3),
  data_abate               oracle.date,   -- Boxes and the production behind them.
  id_item_recepcao_produto numeric(12)
);
CREATE INDEX lote_entrada_item_pedido_lote ON kovra_pcp.lote_entrada (id_item_pedido_lote);
CREATE INDEX lote_entrada_pallet ON kovra_pcp.lote_entrada (id_pallet);
CREATE INDEX lote_entrada_tabela ON kovra_pcp.lote_entrada (id_tabela_pcp, sequencial_produto);
