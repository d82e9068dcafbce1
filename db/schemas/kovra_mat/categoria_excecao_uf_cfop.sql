-- The company's states whose categories let freight take interstate CFOPs inside the state.
CREATE TABLE kovra_mat.categoria_excecao_uf_cfop (
  uf                           varchar(2) NOT NULL,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  CONSTRAINT categoria_excecao_uf_cfop_pkey PRIMARY KEY (uf, sequencial_categoria_entrada)
);
