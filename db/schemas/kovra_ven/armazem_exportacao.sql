CREATE TABLE kovra_ven.armazem_exportacao (
  id_armazem_exportacao        numeric(10) PRIMARY KEY,
  descricao                    varchar(60),
  codigo_entidade              numeric(10),
  id_layout_integracao_ret_fat numeric(10)   -- layout of the physical-reception return file
);
