-- The item tax situations of IPI and of PIS/COFINS, by code.
CREATE TABLE kovra_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi     varchar(2) NOT NULL,
  operacao                varchar(1) NOT NULL,   -- E inbound, S outbound
  descricao               varchar(200),
  codigo_tipo_tributacao  numeric(2) DEFAULT 0,
  tributado_aliquota_zero numeric(1) DEFAULT 0,
  CONSTRAINT situacao_tributaria_ipi_pkey PRIMARY KEY (codigo_situacao_ipi, operacao)
);
