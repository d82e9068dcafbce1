CREATE SEQUENCE kovra_ven.sq_item_saida_produto;
CREATE TABLE kovra_ven.item_saida_produto (
  id_item_saida_produto          numeric(12) PRIMARY KEY,
  sequencial_nota_saida          numeric(10) NOT NULL,
  sequencial_item_pedido         numeric(10),
  sequencial_produto             numeric(10),
  quantidade                     numeric(15,4),
  peso                           numeric(15,3),
  valor_unitario                 numeric(15,4),
  valor_total                    numeric(15,2),
  codigo_situacao_tributaria     varchar(3),
  cfop                           varchar(5),
  valor_unitario_pauta           numeric(15,4),   -- An item's nature of operation is its CFOP.
  -- 'U' sold by unit, 'P' by weight
  -- 'P' by weight, 'U' by unit
  tipo_unidade_medida            varchar(1),
  sequencial_conta_corrente      numeric(10),
  desconto                       numeric(7,3),   -- percent
  codigo_natureza_operacao       varchar(10),
  modalidade_bc_icms             varchar(1),   -- The item's NF-e tax figures, as the invoicing run computed them.
  base_calculo_icms              numeric(15,2),
  aliquota_icms_nfe              numeric(7,2),
  valor_icms_nfe                 numeric(15,2),
  modalidade_bc_st               varchar(1),
  aliquota_reducao_st            numeric(7,2),
  base_calculo_st                numeric(15,2),
  aliquota_icms_st               numeric(7,2),
  valor_icms_st                  numeric(15,2),
  situacao_ipi                   varchar(3),
  base_calculo_ipi               numeric(15,2),
  aliquota_ipi_nfe               numeric(7,2),
  valor_ipi_nfe                  numeric(15,2),
  situacao_pis                   varchar(3),
  base_calculo_pis               numeric(15,2),
  percentual_pis                 numeric(7,2),
  valor_pis_nfe                  numeric(15,2),
  situacao_cofins                varchar(3),
  base_calculo_cofins            numeric(15,2),
  percentual_cofins              numeric(7,2),
  valor_cofins_nfe               numeric(15,2),
  aliquota_icms                  numeric(7,4),
  aliquota_reducao               numeric(7,4),
  codigo_unidade_medida          varchar(6),   -- the item's own unit, when not its product's
  -- An invoiced item's NCM, deferral, interstate values and its NF-e item.
  codigo_ncm                     varchar(10),
  icms_diferido                  numeric(7,4),
  aliquota_ipi                   numeric(7,4),
  base_calculo                   numeric(15,2),
  valor_icms_inter_uf_rem        numeric(15,2),
  valor_icms_inter_uf_destino    numeric(15,2),
  valor_combate_pobreza          numeric(15,2),
  id_item_nota                   numeric(12),
  -- An invoiced item's DIFAL: the destination base, rates, share and poverty fund, and the
  -- form it was worked out by ('U' single base, 'D' double base, 'N' none).
  base_calculo_icms_uf_destino   numeric(15,2),
  aliq_icms_interna_uf_destino   numeric(7,4),
  aliq_int_reducao_dest_difal    numeric(7,4),
  aliquota_icms_inter            numeric(7,4),
  percentual_icms_inter_part     numeric(7,4),
  percentual_combate_pobreza     numeric(7,4),
  forma_calculo_difal            varchar(1),
  operacao_st_dief               varchar(5),   -- An invoiced item's DIEF ST operation.
  -- An invoiced item's single-phase fuel ICMS: the retention, the earlier retention, the
  -- operation and the deferral, the blend and destination percentages and the reduction's reason.
  qbcmonoreten                   numeric(15,4),
  adremicmsreten                 numeric(15,4),
  vicmsmonoreten                 numeric(15,2),
  qbcmonoret                     numeric(15,4),
  adremicmsret                   numeric(15,4),
  vicmsmonoret                   numeric(15,2),
  vicmsmonoop                    numeric(15,2),
  vicmsmonodif                   numeric(15,2),
  percentual_indice_mistura      numeric(7,4),
  percentual_destino             numeric(7,4),
  motredadrem                    numeric(2) DEFAULT 9,
  -- An invoiced item's ICMS relief: rate, value, reason and adjustment code, and whether its
  -- group line holds SEFAZ resolution 33.
  aliquota_desoneracao           numeric(7,4),
  valor_desoneracao_icms         numeric(15,2),
  motivo_desoneracao_icms        numeric(2),
  cod_ajuste_icms_desonerado     varchar(10),
  possui_resolucao_icms_sefaz    numeric(1) DEFAULT 0,
  -- An invoiced item's revenue nature and its ST retained before, without credit: the format,
  -- rate and reduction beside the base and value the invoicing run writes.
  id_natureza_receita_pis_cofins numeric(10),
  formato_icms_st_retido         numeric(2),
  aliquota_icms_st_retido        numeric(7,4),
  aliquota_red_icms_st_retido    numeric(7,4),
  base_calculo_icms_st_retido    numeric(15,2),
  valor_icms_st_retido           numeric(15,2),
  -- The IPI of an outbound item and a product's IPI rate, as the chemical products' return note prints them.
  valor_ipi                      numeric(15,2)
);
CREATE INDEX item_saida_produto_nota ON kovra_ven.item_saida_produto (sequencial_nota_saida);
