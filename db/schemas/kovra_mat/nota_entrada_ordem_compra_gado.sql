-- The cattle purchase orders an incoming invoice pays.
CREATE TABLE kovra_mat.nota_entrada_ordem_compra_gado (
  sequencial_nota_entrada       numeric(10) NOT NULL,
  id_ordem_compra_gado          numeric(10) NOT NULL,
  id_nota_entrada_ord_comp_gado numeric(10),
  CONSTRAINT nota_entrada_ordem_compra_gado_pkey PRIMARY KEY (sequencial_nota_entrada, id_ordem_compra_gado),
  CONSTRAINT nota_entrada_ordem_compra_gad_id_nota_entrada_ord_comp_gado_key UNIQUE (id_nota_entrada_ord_comp_gado)
);
