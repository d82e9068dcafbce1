-- Users allowed on an instruction; an instruction without rows is open to everyone.
CREATE TABLE kovra_fin.instrucao_cobranca_usuario (
  id_instrucao_cobranca numeric(5) NOT NULL,
  username              varchar(30) NOT NULL,
  CONSTRAINT instrucao_cobranca_usuario_pkey PRIMARY KEY (id_instrucao_cobranca, username)
);
