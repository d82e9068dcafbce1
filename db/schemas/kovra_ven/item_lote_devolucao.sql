CREATE TABLE kovra_ven.item_lote_devolucao (
  id_item_lote_devolucao         numeric(10) PRIMARY KEY,
  id_lote_devolucao              numeric(10) NOT NULL,
  id_boletim_ocorrencia_dev_item numeric(10) NOT NULL,
  sequencial_produto             numeric(10),
  quantidade                     numeric(15,4),
  peso                           numeric(15,3)
);
