CREATE TABLE kovra_ven.secao_comercial_cliente (
  id_secao_comercial      numeric(10) NOT NULL REFERENCES kovra_ven.secao_comercial(id_secao_comercial),
  codigo_cliente          numeric(10) NOT NULL,
  sequencial_tabela_preco numeric(10),
  CONSTRAINT secao_comercial_cliente_pkey PRIMARY KEY (id_secao_comercial, codigo_cliente)
);
