CREATE TABLE kovra_pdv.categoria_pedido (
  sequencial_categoria_pedido numeric(10) PRIMARY KEY,
  descricao                   varchar(60),
  utiliza_intermediador       numeric(1),
  cnpj_intermediador          varchar(14),
  identificacao_perfil        varchar(60)
);
