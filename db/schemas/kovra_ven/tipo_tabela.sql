CREATE TABLE kovra_ven.tipo_tabela (
  id_tipo_tabela         numeric(10) PRIMARY KEY,
  descricao              varchar(60),
  permitir_alterar_preco numeric(1)
);
