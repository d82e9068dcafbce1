-- ICMS groups: the CST, CFOP and rate of the products of each group.
CREATE TABLE kovra_ven.item_grupo_icms (
  id_item_grupo_icms             numeric(10) PRIMARY KEY,
  id_grupo_icms                  numeric(10) NOT NULL,
  codigo_situacao_tributaria     varchar(3) NOT NULL,
  cfop                           varchar(5) NOT NULL,
  aliquota_icms                  numeric(7,4) DEFAULT 0,
  calcula_icmsst_retido_ant      numeric(1) DEFAULT 0,
  -- The ICMS group's row of an order category and a destination region (kovra_mat.estado.codigo_regiao_uf).
  -- An ICMS group row may hold for one order category and one destination region only.
  sequencial_categoria_pedido    numeric(10),
  destino                        varchar(3),
  codigo_natureza_operacao       varchar(10),
  observacao                     varchar(500),
  codigo_regiao_uf               varchar(3),
  aliquota_reducao               numeric(7,4),
  -- The substitution of a group row, in percent: value-added margin, reduction of the
  -- substitution base, proportional annulment and the destination's internal rate.
  margem_lucro                   numeric(7,4),
  reducao_substituicao           numeric(7,4),
  anulacao_proporcional          numeric(7,4),
  icms_interno                   numeric(7,4),
  forma_difal_consumidor_final   varchar(1),
  possui_excecao_base_pis_cofins numeric(1),
  deduz_icms_base_pis            numeric(1),
  deduz_icms_base_cofins         numeric(1),
  deduz_fecp_base_pis            numeric(1),
  deduz_fecp_base_cofins         numeric(1),
  -- Monophasic fuel ICMS: the ad rem rates of an ICMS group line, and what the item keeps of
  -- the retention, the earlier retention, the operation and the deferral.
  adremicmsret                   numeric(15,4),
  motredadrem                    numeric(2),
  icms_diferido                  numeric(7,4),
  aliquota_destino               numeric(7,4),
  -- What a new item takes from its ICMS group line: the Simples Nacional exception and the
  -- final consumer's situation and rates, DIFAL and poverty-fund rates, the IVA clause, the ad
  -- rem retention, whether IPI enters the ICMS base; the fiscal classification's IPI; the
  -- product's nature; the presumed-credit benefit of the company.
  possui_excec_simples_nacional  numeric(1),
  cst_simples_nacional           varchar(3),
  aliquota_simples_nacional      numeric(7,4),
  reducao_simples_nacional       numeric(7,4),
  icms_diferido_simples_nacional numeric(7,4),
  cst_consumidor_final           varchar(3),
  aliquota_consumidor_final      numeric(7,4),
  reducao_consumidor_final       numeric(7,4),
  icms_diferido_consumidor_final numeric(7,4),
  iva_inciso                     varchar(10),
  aliquota_interna_dest_difal    numeric(7,4),
  aliq_int_reducao_dest_difal    numeric(7,4),
  tipo_fundo_pobreza_difal       varchar(1),
  aliquota_fundo_pobreza_difal   numeric(7,4),
  adremicmsreten                 numeric(15,4),
  agregar_ipi_icms               numeric(1),
  desconto_suframa               numeric(7,4),
  reducao                        numeric(7,4),
  regime_ricms_decreto_49113     numeric(1) DEFAULT 0
);
