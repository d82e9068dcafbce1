-- The notes and other documents a CT-e carries (model 55 by key, 01/04 by their fields).
CREATE TABLE kovra_fis.cte_documento (
  id_cte_documento         numeric(10) PRIMARY KEY,
  id_cte                   numeric(10) NOT NULL REFERENCES kovra_fis.cte(id_cte) ON DELETE CASCADE,
  modelo                   varchar(2),
  chave_acesso             varchar(44),
  serie                    varchar(3),
  numero                   varchar(20),
  data_emissao             oracle.date,
  valor_total              numeric(15,2),
  cfop                     varchar(4),
  id_nota_fiscal           numeric(10),
  retirada_diferente       numeric(1) DEFAULT 0,   -- The pick-up place of a document carried by a 2.00 CT-e.
  retirada_cnpj            varchar(18),
  retirada_razao_social    varchar(60),
  retirada_endereco        varchar(60),
  retirada_numero          varchar(10),
  retirada_bairro          varchar(60),
  retirada_cidade_cod_ibge numeric(7),
  retirada_cidade          varchar(60),
  retirada_uf              varchar(2),
  data_previsao_entrega    oracle.date,
  nfe_pin                  varchar(9),
  base_calculo_icms        numeric(15,2),
  valor_icms               numeric(15,2),
  base_calculo_st          numeric(15,2),
  valor_st                 numeric(15,2),
  valor_produtos           numeric(15,2)
);
