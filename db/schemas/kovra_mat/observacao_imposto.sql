-- The observation a tax line takes, by CFOP, tax and taxation (a null company: every one).
CREATE TABLE kovra_mat.observacao_imposto (
  id_observacao_imposto        numeric(10) PRIMARY KEY,
  sequencial_natureza_operacao numeric(5) NOT NULL,
  codigo_tipo_imposto          numeric(5) NOT NULL,
  codigo_tipo_tributacao       numeric(2) NOT NULL,
  codigo_empresa               numeric(6),
  observacao                   varchar(500),
  -- The PIS/COFINS credit an incoming item takes: the rate of the observation of its CFOP and
  -- tax, and the presumed share of its fiscal classification.
  aliquota                     numeric(7,4)
);
