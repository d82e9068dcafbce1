-- The fiscal-notes module's note editor: what its item datasets read and write of invoiced,
-- stand-alone, return and cattle items, the value right of employees, and the return items
-- as one view.

-- The value right: note totals, item quantity and price may change (1).
ALTER TABLE kovra_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_valor_nota numeric(1) DEFAULT 0;

-- An invoiced item's NCM, deferral, interstate values and its NF-e item.
ALTER TABLE kovra_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS codigo_ncm                  varchar(10),
  ADD COLUMN IF NOT EXISTS icms_diferido               numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_ipi                numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_calculo                numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_rem     numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_combate_pobreza       numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_item_nota                numeric(12);
ALTER TABLE kovra_nfe.item_nota ADD COLUMN IF NOT EXISTS ncm varchar(10);
ALTER TABLE kovra_ven.produto
  ADD COLUMN IF NOT EXISTS descricao_faturamento varchar(200),
  ADD COLUMN IF NOT EXISTS id_especie_gado       numeric(5);
ALTER TABLE kovra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS id_item_nota numeric(12);

-- A material return item, of one returned incoming invoice, with its taxes.
ALTER TABLE kovra_mat.item_nota_devolucao
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada        numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado            numeric(6),
  ADD COLUMN IF NOT EXISTS codigo_unidade_digitada        varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_digitada            numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_ncm                     varchar(10),
  ADD COLUMN IF NOT EXISTS id_item_nota                   numeric(12),
  ADD COLUMN IF NOT EXISTS base_calculo_icms              numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms                  numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st           numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st               numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi        varchar(2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi                   numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_ipi                      numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis        varchar(2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins     varchar(2),
  ADD COLUMN IF NOT EXISTS base_calculo_pis               numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_pis                   numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_pis                      numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins            numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_cofins                numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_cofins                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_base_icms_destino        numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_icms_destino    numeric(7,4),
  ADD COLUMN IF NOT EXISTS difal_valor_icms_destino       numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_reducao_destino numeric(7,4),
  ADD COLUMN IF NOT EXISTS difal_percentual_partilha      numeric(7,4),
  ADD COLUMN IF NOT EXISTS difal_percentual_pobreza       numeric(7,4),
  ADD COLUMN IF NOT EXISTS difal_valor_combate_pobreza    numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_valor_icms_inicio        numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_interestadual   numeric(7,4),
  ADD COLUMN IF NOT EXISTS operacao_st_dief               varchar(5),
  ADD COLUMN IF NOT EXISTS icms_diferido                  numeric(7,4),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal            varchar(1),
  ADD COLUMN IF NOT EXISTS gera_estorno_debito_indevido   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS perc_mercadoria_devolvida      numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_ipi_devolvido            numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_icms_destacado_nfe       numeric(15,2);

-- A return item's base reduction and IPI base, and its single-phase fuel ICMS: the retention,
-- the earlier retention, the operation and the deferral, the blend and destination
-- percentages and the reduction's reason.
ALTER TABLE kovra_mat.item_nota_devolucao
  ADD COLUMN IF NOT EXISTS reducao_base_icms         numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi          numeric(15,2),
  ADD COLUMN IF NOT EXISTS qbcmonoreten              numeric(15,4),
  ADD COLUMN IF NOT EXISTS adremicmsreten            numeric(15,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoreten            numeric(15,2),
  ADD COLUMN IF NOT EXISTS qbcmonoret                numeric(15,4),
  ADD COLUMN IF NOT EXISTS adremicmsret              numeric(15,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoret              numeric(15,2),
  ADD COLUMN IF NOT EXISTS vicmsmonoop               numeric(15,2),
  ADD COLUMN IF NOT EXISTS vicmsmonodif              numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_indice_mistura numeric(7,4),
  ADD COLUMN IF NOT EXISTS percentual_destino        numeric(7,4),
  ADD COLUMN IF NOT EXISTS motredadrem               numeric(2) DEFAULT 9;

-- The store an incoming item went into.
ALTER TABLE kovra_mat.item_entrada ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(6);

-- A cattle return item's own CFOP.
ALTER TABLE kovra_pec.item_nota_devolucao ADD COLUMN IF NOT EXISTS cfop numeric(10,2);

-- The return items with their invoice, material and the outbound note of their return. An
-- item names its returned invoice; one without takes its return's.
CREATE OR REPLACE VIEW kovra_mat.v_item_nota_devolucao AS
  SELECT i.*, i.codigo_natureza_operacao AS codigo_natureza_devolucao, nd.sequencial_nota_saida,
         ne.sequencial_nota_entrada AS sequencial_nota_entrada_devolvida, ne.nota_entrada, ne.data_entrada,
         m.descricao AS nome_material, m.codigo_unidade_medida, m.codigo_produto_anp
    FROM kovra_mat.item_nota_devolucao i
    JOIN kovra_mat.nota_devolucao nd ON nd.id_nota_devolucao = i.id_nota_devolucao
    LEFT JOIN kovra_mat.nota_entrada ne ON ne.sequencial_nota_entrada = coalesce(i.sequencial_nota_entrada,
         (SELECT min(e.sequencial_nota_entrada) FROM kovra_mat.entrada_nota_devolucao e
           WHERE e.id_nota_devolucao = i.id_nota_devolucao))
    LEFT JOIN kovra_mat.material m ON m.codigo_material = i.codigo_material;

-- An invoiced item's DIFAL: the destination base, rates, share and poverty fund, and the
-- form it was worked out by ('U' single base, 'D' double base, 'N' none).
ALTER TABLE kovra_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS base_calculo_icms_uf_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliq_icms_interna_uf_destino numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_int_reducao_dest_difal  numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_icms_inter          numeric(7,4),
  ADD COLUMN IF NOT EXISTS percentual_icms_inter_part   numeric(7,4),
  ADD COLUMN IF NOT EXISTS percentual_combate_pobreza   numeric(7,4),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal          varchar(1);

-- The entry-tax ICMS rules: per category, origin and destination state, validity and the
-- optional establishment, classification, CFOP and situation they are limited to (0 or null
-- for any), what an incoming item takes, DIFAL form included.
CREATE TABLE IF NOT EXISTS kovra_fis.parametro_imp_ent_icms (
  id_parametro_imp_ent_icms     numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada  numeric(10) NOT NULL,
  uf_origem                     varchar(2) NOT NULL,
  uf_destino                    varchar(2) NOT NULL,
  natureza_estabelecimento      numeric(1),
  enquadramento_estabelecimento numeric(1),
  data_inicial                  date,
  data_final                    date,
  codigo_natureza_operacao      numeric(10,2),
  codigo_situacao_tributaria    varchar(3),
  aliquota                      numeric(7,4),
  aliquota_reducao              numeric(7,4),
  perc_st_interno               numeric(7,4),
  perc_st_mva                   numeric(7,4),
  perc_st_reducao               numeric(7,4),
  aliquota_diferimento          numeric(7,4),
  usuario_criacao               varchar(30),
  data_criacao                  date,
  usuario_alteracao             varchar(30),
  data_alteracao                date,
  id_classificacao_fiscal       numeric(10),
  aliquota_diferencial          numeric(7,4),
  credita_icms                  numeric(1),
  credita_icms_st               numeric(1),
  credita_diferencial_aliquota  numeric(1),
  formato_icms_st_retido        numeric(2),
  aliquota_origem               numeric(7,4),
  aliquota_icms_interno         numeric(7,4),
  motivo_reducao_ad_rem         numeric(2),
  aliquota_ad_rem_icms_ret_ant  numeric(15,4),
  aliquota_destino              numeric(7,4),
  difal_forma_calculo           varchar(1)
);
-- Entry taxes worked out automatically from a start date; a fiscal classification may keep a
-- DIFAL form of its own against the rules.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS inicio_imposto_entrada_auto varchar(10);
ALTER TABLE kovra_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS forma_calculo_difal        varchar(1),
  ADD COLUMN IF NOT EXISTS possui_excecao_regra_difal numeric(1) DEFAULT 0;
ALTER TABLE kovra_mat.material ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10);

-- The DIEF ST operations of outbound items: 1 with ICMS ST on the item, 2 to 4 without.
CREATE OR REPLACE VIEW kovra_fis.v_op_st_dief_saida AS
  SELECT t.codigo::varchar(5) AS codigo, t.descricao::varchar(100) AS descricao
    FROM (VALUES ('1', 'Saída com ICMS ST retido pelo remetente'),
                 ('2', 'Saída de mercadoria com ICMS ST retido anteriormente'),
                 ('3', 'Saída com ICMS ST a recolher pelo destinatário'),
                 ('4', 'Saída sem retenção de ICMS ST')) t(codigo, descricao);
-- An invoiced item's DIEF ST operation.
ALTER TABLE kovra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS operacao_st_dief varchar(5);
-- A PIS/COFINS situation may take its own ICMS and poverty-fund deductions from the PIS and
-- COFINS bases against the company's.
ALTER TABLE kovra_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS possui_excecao_base_pis_cofins numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_base_pis            numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_base_cofins         numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis            numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins         numeric(1);
-- An invoiced item's single-phase fuel ICMS: the retention, the earlier retention, the
-- operation and the deferral, the blend and destination percentages and the reduction's reason.
ALTER TABLE kovra_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS qbcmonoreten              numeric(15,4),
  ADD COLUMN IF NOT EXISTS adremicmsreten            numeric(15,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoreten            numeric(15,2),
  ADD COLUMN IF NOT EXISTS qbcmonoret                numeric(15,4),
  ADD COLUMN IF NOT EXISTS adremicmsret              numeric(15,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoret              numeric(15,2),
  ADD COLUMN IF NOT EXISTS vicmsmonoop               numeric(15,2),
  ADD COLUMN IF NOT EXISTS vicmsmonodif              numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_indice_mistura numeric(7,4),
  ADD COLUMN IF NOT EXISTS percentual_destino        numeric(7,4),
  ADD COLUMN IF NOT EXISTS motredadrem               numeric(2) DEFAULT 9;
-- An invoiced item's ICMS relief: rate, value, reason and adjustment code, and whether its
-- group line holds SEFAZ resolution 33.
ALTER TABLE kovra_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS aliquota_desoneracao        numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_desoneracao_icms      numeric(15,2),
  ADD COLUMN IF NOT EXISTS motivo_desoneracao_icms     numeric(2),
  ADD COLUMN IF NOT EXISTS cod_ajuste_icms_desonerado  varchar(10),
  ADD COLUMN IF NOT EXISTS possui_resolucao_icms_sefaz numeric(1) DEFAULT 0;
-- The revenue natures a PIS/COFINS situation without tax asks for (EFD Contribuições tables
-- 4.3.10 to 4.3.17), and the one an invoiced item names.
CREATE TABLE IF NOT EXISTS kovra_fis.natureza_receita_pis_cofins (
  id_natureza_receita_pis_cofins numeric(10) PRIMARY KEY,
  codigo_situacao_pis_cofins     varchar(2) NOT NULL,
  codigo_natureza_receita        varchar(3) NOT NULL,
  descricao                      varchar(200),
  UNIQUE (codigo_situacao_pis_cofins, codigo_natureza_receita)
);
-- An invoiced item's revenue nature and its ST retained before, without credit: the format,
-- rate and reduction beside the base and value the invoicing run writes.
ALTER TABLE kovra_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS id_natureza_receita_pis_cofins numeric(10),
  ADD COLUMN IF NOT EXISTS formato_icms_st_retido         numeric(2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st_retido        numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_red_icms_st_retido    numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st_retido    numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido           numeric(15,2);
-- The note's change history follows its invoiced and stand-alone items as well.
DROP TRIGGER IF EXISTS historico_alteracao ON kovra_ven.item_saida_produto;
CREATE TRIGGER historico_alteracao AFTER UPDATE ON kovra_ven.item_saida_produto
  FOR EACH ROW EXECUTE FUNCTION kovra_mat.registra_alteracao_nf_saida();
DROP TRIGGER IF EXISTS historico_alteracao ON kovra_mat.item_nota_servico;
CREATE TRIGGER historico_alteracao AFTER UPDATE ON kovra_mat.item_nota_servico
  FOR EACH ROW EXECUTE FUNCTION kovra_mat.registra_alteracao_nf_saida();
