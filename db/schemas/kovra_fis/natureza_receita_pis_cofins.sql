-- The revenue natures a PIS/COFINS situation without tax asks for (EFD Contribuições tables
-- 4.3.10 to 4.3.17), and the one an invoiced item names.
CREATE TABLE kovra_fis.natureza_receita_pis_cofins (
  id_natureza_receita_pis_cofins numeric(10) PRIMARY KEY,
  codigo_situacao_pis_cofins     varchar(2) NOT NULL,
  codigo_natureza_receita        varchar(3) NOT NULL,
  descricao                      varchar(200),
  CONSTRAINT natureza_receita_pis_cofins_codigo_situacao_pis_cofins_codi_key UNIQUE (codigo_situacao_pis_cofins, codigo_natureza_receita)
);
