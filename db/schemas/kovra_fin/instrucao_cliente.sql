CREATE TABLE kovra_fin.instrucao_cliente (
  codigo_cliente        numeric(10) NOT NULL,
  id_instrucao_cobranca numeric(5) NOT NULL,
  complemento           varchar(60)
);
