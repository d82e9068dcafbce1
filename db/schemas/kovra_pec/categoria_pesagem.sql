CREATE TABLE kovra_pec.categoria_pesagem (
  id_categoria_pesagem numeric(5) PRIMARY KEY,
  descricao            varchar(60),
  confere_faturamento  numeric(1) DEFAULT 0   -- 1: offered at the expedition closing
);
