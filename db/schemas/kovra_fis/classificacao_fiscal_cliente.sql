CREATE TABLE kovra_fis.classificacao_fiscal_cliente (
  id_classificacao_fiscal    numeric(10) NOT NULL,
  codigo_cliente             numeric(10) NOT NULL,
  codigo_situacao_pis_cofins varchar(2),
  aliquota_pis               numeric(7,4),
  aliquota_cofins            numeric(7,4),
  id_natureza_receita        numeric(10),
  id_observacao              numeric(10),
  CONSTRAINT classificacao_fiscal_cliente_pkey PRIMARY KEY (id_classificacao_fiscal, codigo_cliente)
);
