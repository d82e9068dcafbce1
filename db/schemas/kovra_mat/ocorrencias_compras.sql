CREATE TABLE kovra_mat.ocorrencias_compras (
  id_ocorrencias_compras  numeric(10) PRIMARY KEY,
  descricao               varchar(200),
  tipo_divergencia        varchar(2),
  tipo_operacao           varchar(1),
  operacao                varchar(60),
  necessita_justificativa numeric(1) DEFAULT 0,
  necessita_aprovacao     numeric(1) DEFAULT 0
);
