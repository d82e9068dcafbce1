-- The agent's commission entries of his orders and their species.
CREATE TABLE kovra_fin.especie_comissao (
  id_especie_comissao numeric(5) PRIMARY KEY,
  descricao           varchar(60),
  operacao            varchar(1),
  gerar_titulo        numeric(1) DEFAULT 0
);
