-- The tax types and the ones each country's outbound notes carry.
CREATE TABLE kovra_fis.tipo_imposto (
  codigo_tipo_imposto           numeric(5) PRIMARY KEY,
  descricao                     varchar(60),
  saida                         numeric(1) DEFAULT 0,
  retencao_fonte                numeric(1) DEFAULT 0,
  base_calculo_cumulativa       numeric(1) DEFAULT 0,
  tipo_aliquota_imp_retencao    varchar(1),
  entrada                       numeric(1) DEFAULT 0,
  incluir_dirf                  numeric(1) DEFAULT 0,
  aliquota_fixa_imp_retencao    numeric(9,4),
  permitir_todas_categorias     numeric(1),
  -- Withheld taxes: whether the tax makes a payable title of its own, whether that title counts
  -- in the note's money, and the set-up of such titles per company.
  gera_titulo_pagar             numeric(1) DEFAULT 0,
  considera_valor_financeiro    numeric(1) DEFAULT 0,
  reinf_retencao_previdenciaria numeric(1) DEFAULT 0,
  reinf_aliquota_principal      numeric(7,4),
  reinf_aliquota_cprb           numeric(7,4),
  reinf_aliquota_15_anos        numeric(7,4),
  reinf_aliquota_20_anos        numeric(7,4),
  reinf_aliquota_25_anos        numeric(7,4),
  permitir_aliquotas_diversas   numeric(1) DEFAULT 0
);
