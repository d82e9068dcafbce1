-- Fiscal classifications (NCM).
CREATE TABLE kovra_fis.classificacao_fiscal (
  id_classificacao_fiscal       numeric(10) PRIMARY KEY,
  codigo_ncm                    varchar(10),
  descricao                     varchar(200),
  unidade_tributavel            varchar(6),
  forma_calculo_difal           varchar(1),
  possui_excecao_regra_difal    numeric(1) DEFAULT 0,
  -- The IPI rate of a product's fiscal classification, and whether a company's sales bear IPI.
  aliquota_ipi                  numeric(7,4) DEFAULT 0,
  -- The PIS/COFINS of a fiscal classification: its own, for final consumers and natural persons,
  -- by CFOP for either, and for one customer.
  codigo_situacao_pis_cofins    varchar(2),
  aliquota_pis                  numeric(7,4),
  aliquota_cofins               numeric(7,4),
  id_natureza_receita           numeric(10),
  id_observacao                 numeric(10),
  codigo_situacao_pc_fisica     varchar(2),
  aliquota_pis_fisica           numeric(7,4),
  aliquota_cofins_fisica        numeric(7,4),
  id_natureza_receita_pc_fisica numeric(10),
  id_observacao_pc_fisica       numeric(10),
  codigo_situacao_ipi           varchar(2),
  tributa_ipi                   numeric(1),
  -- The short code of a classification, as the classification lists print it before the NCM
  -- (the demo gives each its id).
  codigo_classificacao          varchar(10),
  credito_presumido_pis_cofins  numeric(7,4)
);
