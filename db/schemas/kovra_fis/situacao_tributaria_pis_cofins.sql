CREATE TABLE kovra_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins     varchar(2) PRIMARY KEY,
  descricao                      varchar(200),
  -- A PIS/COFINS situation may take its own ICMS and poverty-fund deductions from the PIS and
  -- COFINS bases against the company's.
  possui_excecao_base_pis_cofins numeric(1) DEFAULT 0,
  deduz_icms_base_pis            numeric(1),
  deduz_icms_base_cofins         numeric(1),
  deduz_fecp_base_pis            numeric(1),
  deduz_fecp_base_cofins         numeric(1),
  -- PIS/COFINS types: 1 taxed, 2 and 3 not taxed but keeping the base, others clear the base.
  codigo_tipo_tributacao         numeric(2) DEFAULT 0,
  tributado_aliquota_zero        numeric(1) DEFAULT 0,
  operacao                       varchar(1) DEFAULT 'S',
  -- Tax situations of incoming items: PIS/COFINS for individuals, the PIS/COFINS credit
  -- types and bases a CFOP allows.
  permite_pessoa_fisica          numeric(1) DEFAULT 1,
  incide_custo_medio             numeric(1),
  -- The PIS/COFINS rates a situation proposes, by the company's incidence (1, the default:
  -- non-cumulative; else cumulative).
  aliq_pis_nao_cumulativo        numeric(7,4),
  aliq_pis_cumulativo            numeric(7,4),
  aliq_cofins_nao_cumulativo     numeric(7,4),
  aliq_cofins_cumulativo         numeric(7,4)
);
