CREATE TABLE kovra_ven.produto (
  sequencial_produto            numeric(10) PRIMARY KEY,
  codigo_produto                varchar(20) UNIQUE,
  descricao                     varchar(100),
  codigo_material               numeric(10),   -- KOVRA_MAT.MATERIAL
  codigo_unidade_medida         varchar(6),
  id_classificacao_fiscal       numeric(10),   -- KOVRA_FIS.CLASSIFICACAO_FISCAL
  codigo_produto_anp            varchar(9),   -- fuels: ANP product code
  indice_mistura                numeric(7,4),   -- fuels: blend index in percent
  romaneio_composicao           numeric(1) DEFAULT 0,   -- 1: packed as its components
  apuracao_quantidade_expedida  numeric(1) DEFAULT 0,
  id_grupo_icms                 numeric(10),
  tipo_classificacao            varchar(3),
  peso_bruto                    numeric(15,3),   -- average gross weight per unit
  descricao_exportacao          varchar(120),
  -- Conversion method 'E': the quantity is in units of the box; otherwise in boxes.
  quantidade_caixa              numeric(10),
  ean                           varchar(14),
  ean_caixa                     varchar(14),
  -- What a note prints of a product: its observation and line; PIS/COFINS collected in
  -- advance (1); its freight type ('C' meat or none, 'F' meal, 'S' tallow); and the ICMS-ST
  -- retained on its purchase: the base per unit and the rate.
  observacao                    varchar(200),
  id_linha_produto              numeric(10),
  substituicao_pis_cofins       numeric(1) DEFAULT 0,
  tipo_frete                    varchar(1),
  valor_unitario_retencao       numeric(15,4),
  aliquota_icms_retencao        numeric(7,4),
  metodo_conversao              varchar(1),
  peso_liquido                  numeric(15,3),   -- net weight per unit
  inf_peso_bruto_fecha_romaneio numeric(1) DEFAULT 0,
  codigo_unidade_peso           varchar(6),
  sequencial_embalagem          numeric(10),
  descricao_faturamento         varchar(200),
  id_especie_gado               numeric(5),
  natureza                      varchar(1),
  descricao_certificado         varchar(100),
  especie_volume                varchar(30),
  comestivel                    numeric(1) DEFAULT 0,   -- 1: edible
  -- Sales lines (the agent sells a product when its line is released to him) and how a
  -- product is shipped by default.
  sequencial_linha              numeric(10),
  quantidade_embalagem          numeric(15,3),
  tipo_unidade_expedicao        varchar(1) DEFAULT 'P',   -- U units, P kilos
  forma_expedicao_padrao        varchar(1) DEFAULT 'L',   -- L reader, B by hand
  permite_producao_encomenda    numeric(1) DEFAULT 0,
  permite_carregar_producao_dia numeric(1) DEFAULT 0,
  -- A principal product is stocked in boxes of its own; the incubation hours pass before its
  -- boxes may be sold; movement 'L' counts a box by its quantity, not as one.
  principal                     numeric(1) DEFAULT 1,
  tempo_incubacao               numeric(6),
  forma_movimentacao            varchar(1),
  sif                           varchar(10),
  -- The packaging a product's weight carries: each unit's own and the collective one.
  embalagem_individual          numeric(15,3),
  embalagem_coletiva            numeric(15,3),
  -- The product's ICMS group under the name the tax-group observations match it by.
  sequencial_grupo_icms         numeric GENERATED ALWAYS AS (id_grupo_icms) STORED,
  aliquota_ipi                  numeric(7,4),
  id_tipo_conservacao           numeric(6),
  tara_producao                 numeric(15,3),   -- Tares of the gross weight of an order's items.
  id_integracao_ravex           varchar(30),
  unidade_medida_indea          varchar(6),
  -- The product's bar codes by standard ("13" for EAN-13), per company.
  codigo_barra                  varchar(20)
);
CREATE INDEX produto_material ON kovra_ven.produto (codigo_material);
