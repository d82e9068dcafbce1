CREATE TABLE kovra_fin.tipo_analise_credito (
  id_tipo_analise_credito numeric(10) PRIMARY KEY,
  descricao               varchar(60),
  supplier_envio_nfe_fsda numeric(1) DEFAULT 0   -- 1: FS-DA notes go to Supplier Pay while still in processing
);
