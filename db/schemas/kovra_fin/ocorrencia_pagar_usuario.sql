-- The occurrence types a user may use (none listed: every type).
CREATE TABLE kovra_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar numeric(5) NOT NULL,
  usuario             varchar(30) NOT NULL,
  CONSTRAINT ocorrencia_pagar_usuario_pkey PRIMARY KEY (id_ocorrencia_pagar, usuario)
);
