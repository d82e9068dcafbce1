-- The items of an incoming invoice as its detail screen keys them, their taxes and what
-- hangs on them (batches, cost objects, assets, additions), and the tax lines of the note
-- with the tables their checks read.

-- Every column the item screen writes back.
ALTER TABLE kovra_mat.item_entrada
  ADD COLUMN IF NOT EXISTS sequencial_material            numeric(10),
  ADD COLUMN IF NOT EXISTS ipi                            numeric(7,4),
  ADD COLUMN IF NOT EXISTS quantidade_conferida           numeric(15,4),
  ADD COLUMN IF NOT EXISTS percentual_desconto            numeric(9,4),
  ADD COLUMN IF NOT EXISTS percentual_acrescimo           numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_desconto                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_acrescimo                numeric(15,2),
  ADD COLUMN IF NOT EXISTS reducao_icms                   numeric(9,4),
  ADD COLUMN IF NOT EXISTS credita_icms                   numeric(1),
  ADD COLUMN IF NOT EXISTS credita_ipi                    numeric(1),
  ADD COLUMN IF NOT EXISTS credita_pis                    numeric(1),
  ADD COLUMN IF NOT EXISTS credita_cofins                 numeric(1),
  ADD COLUMN IF NOT EXISTS quantidade_conversao           numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_und                 numeric(15,4),
  ADD COLUMN IF NOT EXISTS unidade_entrada                varchar(6),
  ADD COLUMN IF NOT EXISTS valor_mercadoria               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi                      numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_unitario_item            numeric(18,7),
  ADD COLUMN IF NOT EXISTS percentual_desconto_item       numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_desconto_item            numeric(15,2),
  ADD COLUMN IF NOT EXISTS nao_considera_desconto         numeric(1),
  ADD COLUMN IF NOT EXISTS acrescimo_nota                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_frete                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao       numeric(5),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms       varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe              numeric(7,4),
  ADD COLUMN IF NOT EXISTS liberado_valor_icms_nfe        numeric(1),
  ADD COLUMN IF NOT EXISTS tributacao_alterada_manual     numeric(1),
  ADD COLUMN IF NOT EXISTS destaca_ipi_base_calculo_icms  numeric(1),
  ADD COLUMN IF NOT EXISTS icms_diferido                  numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_desoneracao           numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_desoneracao              numeric(15,2),
  ADD COLUMN IF NOT EXISTS libera_valor_desoneracao       numeric(1),
  ADD COLUMN IF NOT EXISTS valor_icms_destacado_nfe       numeric(15,2),
  ADD COLUMN IF NOT EXISTS motredadrem                    numeric(1),
  ADD COLUMN IF NOT EXISTS operacao_st_dief               numeric(5),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi        varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi               numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe               numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS liberado_valor_ipi_nfe         numeric(1),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis        varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins     varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis        numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins     numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_pis                   numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins                numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_pis               numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins            numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe               numeric(15,2),
  ADD COLUMN IF NOT EXISTS liberado_valor_pis_nfe         numeric(1),
  ADD COLUMN IF NOT EXISTS liberado_valor_cofins_nfe      numeric(1),
  ADD COLUMN IF NOT EXISTS credito_presumido_pis_cofins   numeric(9,4),
  ADD COLUMN IF NOT EXISTS codigo_base_credito            numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_tipo_credito            numeric(5),
  ADD COLUMN IF NOT EXISTS base_calculo_iss               numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_iss                   numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_iss                      numeric(15,2),
  ADD COLUMN IF NOT EXISTS liberado_valor_iss             numeric(1),
  ADD COLUMN IF NOT EXISTS credita_icms_st                numeric(1),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st           numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st               numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_icms_st       numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS formato_icms_st_retido         numeric(1),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st_retido    numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st_retido        numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_red_icms_st_retido    numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido           numeric(15,2),
  ADD COLUMN IF NOT EXISTS diferencial_aliquota           numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_icms_interno          numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_estado_origem         numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_diferencial_aliquota      numeric(15,2),
  ADD COLUMN IF NOT EXISTS libera_base_dif_aliquota       numeric(1),
  ADD COLUMN IF NOT EXISTS valor_diferencial_aliquota     numeric(15,2),
  ADD COLUMN IF NOT EXISTS credita_diferencial_aliquota   numeric(1),
  ADD COLUMN IF NOT EXISTS base_calculo_importacao        numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_imposto_importacao       numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_aduaneiras            numeric(15,2),
  ADD COLUMN IF NOT EXISTS iof                            numeric(15,2),
  ADD COLUMN IF NOT EXISTS uf_desembaraco                 varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_di                        numeric(1),
  ADD COLUMN IF NOT EXISTS tpvia_transporte_intermediario numeric(2),
  ADD COLUMN IF NOT EXISTS import_tipo_intermediador      numeric(1),
  ADD COLUMN IF NOT EXISTS import_id_entidade_inter       numeric(10),
  ADD COLUMN IF NOT EXISTS import_valor_adicional_renov   numeric(15,2),
  ADD COLUMN IF NOT EXISTS qbcmonoreten                   numeric(15,4),
  ADD COLUMN IF NOT EXISTS adremicmsreten                 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoreten                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS qbcmonoret                     numeric(15,4),
  ADD COLUMN IF NOT EXISTS adremicmsret                   numeric(15,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoret                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS libera_qbcmonoreten            numeric(1),
  ADD COLUMN IF NOT EXISTS libera_vicmsmonoreten          numeric(1),
  ADD COLUMN IF NOT EXISTS libera_qbcmonoret              numeric(1),
  ADD COLUMN IF NOT EXISTS libera_vicmsmonoret            numeric(1),
  ADD COLUMN IF NOT EXISTS percentual_destino             numeric(9,4),
  ADD COLUMN IF NOT EXISTS utilizacao                     varchar(1),
  ADD COLUMN IF NOT EXISTS aplicacao_direta               numeric(1),
  ADD COLUMN IF NOT EXISTS quantidade_caixa               numeric(15,2),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida          numeric(10),
  ADD COLUMN IF NOT EXISTS imprime_obs_livros             numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_obs_cst_icms_nota      varchar(3),
  ADD COLUMN IF NOT EXISTS imprime_obs_aliquota_icms      numeric(7,2),
  ADD COLUMN IF NOT EXISTS imprime_obs_aliquota_reducao   numeric(7,2),
  ADD COLUMN IF NOT EXISTS imprime_obs_base_calculo_icms  numeric(15,2),
  ADD COLUMN IF NOT EXISTS imprime_obs_valor_icms         numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_agregado                varchar(20),
  ADD COLUMN IF NOT EXISTS id_agregado                    numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_bem                     varchar(20),
  ADD COLUMN IF NOT EXISTS id_categoria_bem               numeric(10),
  ADD COLUMN IF NOT EXISTS calcular_depreciacao           numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_marca_bem               numeric(10),
  ADD COLUMN IF NOT EXISTS id_marca_bem                   numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_modelo_bem              numeric(10),
  ADD COLUMN IF NOT EXISTS id_modelo_bem                  numeric(10),
  ADD COLUMN IF NOT EXISTS valor_base_depreciacao_bem     numeric(15,2),
  ADD COLUMN IF NOT EXISTS vida_util_bem                  numeric(5),
  ADD COLUMN IF NOT EXISTS taxa_depreciacao_bem           numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_depreciacao_acumulada    numeric(15,2),
  ADD COLUMN IF NOT EXISTS gerar_ciap_bem                 numeric(1),
  ADD COLUMN IF NOT EXISTS valor_base_ciap_bem            numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_original_ciap_bem        numeric(15,2),
  ADD COLUMN IF NOT EXISTS numero_parcela_ciap_bem        numeric(3),
  ADD COLUMN IF NOT EXISTS libera_retencao_principal      numeric(1),
  ADD COLUMN IF NOT EXISTS libera_retencao_adicional      numeric(1),
  ADD COLUMN IF NOT EXISTS prev_possui_contribuicao       numeric(1);
ALTER TABLE kovra_mat.item_entrada ALTER COLUMN codigo_situacao_tributaria TYPE varchar(3);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_item_entrada;

-- What the item checks read of a category, a material, a stock row and a supplier.
ALTER TABLE kovra_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS credita_icms                   numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS credita_ipi                    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS credita_diferencial_aliquota   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ressarcimento_st               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS objeto_custo_item_nota_entrada numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS possui_regime_especial         numeric(1) DEFAULT 0;
ALTER TABLE kovra_mat.material ADD COLUMN IF NOT EXISTS utiliza_lote_validade varchar(1) DEFAULT 'N';
ALTER TABLE kovra_mat.estoque ADD COLUMN IF NOT EXISTS ativo numeric(1) DEFAULT 1;
ALTER TABLE kovra_mat.parametro_materiais ADD COLUMN IF NOT EXISTS gerar_titulo_pagar_difal numeric(1) DEFAULT 0;
ALTER TABLE kovra_fin.titulo_pagar ADD COLUMN IF NOT EXISTS sequencial_tributacao_entrada numeric(10);

-- Tax situations of incoming items: PIS/COFINS for individuals, the PIS/COFINS credit
-- types and bases a CFOP allows.
ALTER TABLE kovra_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS permite_pessoa_fisica numeric(1) DEFAULT 1;
CREATE TABLE IF NOT EXISTS kovra_fis.tipo_credito_pis_cofins (
  codigo_credito numeric(5) PRIMARY KEY,
  descricao      varchar(200)
);
CREATE TABLE IF NOT EXISTS kovra_fis.tipo_credito_cfop (
  codigo_tipo_credito      numeric(5) NOT NULL,
  codigo_natureza_operacao numeric(5) NOT NULL,
  PRIMARY KEY (codigo_tipo_credito, codigo_natureza_operacao)
);
CREATE TABLE IF NOT EXISTS kovra_fis.base_credito_pis_cofins (
  codigo_credito numeric(5) PRIMARY KEY,
  descricao      varchar(200)
);
CREATE TABLE IF NOT EXISTS kovra_fis.base_credito_cfop (
  codigo_base_credito      numeric(5) NOT NULL,
  codigo_natureza_operacao numeric(5) NOT NULL,
  PRIMARY KEY (codigo_base_credito, codigo_natureza_operacao)
);

-- The item's batches, cost objects, assets and import additions, its physical-reception
-- adjustments and the assets' locations.
CREATE TABLE IF NOT EXISTS kovra_mat.lote_validade (
  id_lote_validade        numeric(12) PRIMARY KEY,
  sequencial_item_entrada numeric(10) NOT NULL,
  lote                    varchar(30),
  data_validade           oracle.date,
  quantidade              numeric(15,4),
  etiqueta_impressa       numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS kovra_mat.objeto_custo_item_entrada (
  id_objeto_custo_item_entrada numeric(12) PRIMARY KEY,
  sequencial_nota_entrada      numeric(10) NOT NULL,
  codigo_material              numeric(10) NOT NULL,
  codigo_almoxarifado          numeric(10) NOT NULL,
  codigo_objeto_custo          numeric(10),
  valor                        numeric(15,2),
  quantidade_os_manutencao     numeric(15,4)
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_objeto_custo_item_entrada;
CREATE TABLE IF NOT EXISTS kovra_mat.item_entrada_adicao (
  id_item_entrada_adicao  numeric(12) PRIMARY KEY,
  sequencial_item_entrada numeric(10) NOT NULL,
  numero_adicao           numeric(5),
  valor                   numeric(15,2)
);
CREATE TABLE IF NOT EXISTS kovra_mat.item_entrada_bem (
  id_item_entrada_bem     numeric(12) PRIMARY KEY,
  sequencial_item_entrada numeric(10) NOT NULL,
  id_bem                  numeric(10)
);
CREATE TABLE IF NOT EXISTS kovra_fis.localizacao_bem (
  id_localizacao_bem      numeric(12) PRIMARY KEY,
  sequencial_item_entrada numeric(10),
  id_bem                  numeric(10)
);
CREATE TABLE IF NOT EXISTS kovra_mat.conta_corrente_estoque_ajuste (
  id_conta_corrente_estoque_ajuste numeric(12) PRIMARY KEY,
  sequencial_nota_entrada          numeric(10) NOT NULL,
  codigo_material                  numeric(10) NOT NULL,
  quantidade                       numeric(15,4)
);
CREATE TABLE IF NOT EXISTS kovra_fis.bem_ciap_parcela (
  id_bem_ciap_parcela     numeric(12) PRIMARY KEY,
  sequencial_item_entrada numeric(10) NOT NULL,
  parcela                 numeric(3),
  valor                   numeric(15,2)
);

-- The tax lines: what the header keys by hand and the package writes from the items.
ALTER TABLE kovra_mat.tributacao_entrada
  ADD COLUMN IF NOT EXISTS reducao_base_icms          numeric(9,4),
  ADD COLUMN IF NOT EXISTS imposto_calculado         numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_tributacao_base        numeric(10),
  ADD COLUMN IF NOT EXISTS aliquota_icms_corresp     numeric(9,4),
  ADD COLUMN IF NOT EXISTS observacoes               varchar(500),
  ADD COLUMN IF NOT EXISTS destacado                 numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS id_tipo_retencao_irrf     numeric(10),
  ADD COLUMN IF NOT EXISTS liberado_imposto_creditado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS diferencial_aliquota      numeric(7,4);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_tributacao_entrada;
ALTER TABLE kovra_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS entrada                    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS incluir_dirf               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_fixa_imp_retencao numeric(9,4),
  ADD COLUMN IF NOT EXISTS permitir_todas_categorias  numeric(1);
CREATE TABLE IF NOT EXISTS kovra_fis.tipo_imposto_categoria_entrada (
  codigo_tipo_imposto          numeric(5) NOT NULL,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  PRIMARY KEY (codigo_tipo_imposto, sequencial_categoria_entrada)
);
CREATE TABLE IF NOT EXISTS kovra_fis.tipo_retencao_irrf (
  id_tipo_retencao_irrf numeric(10) PRIMARY KEY,
  codigo_retencao       numeric(6) NOT NULL,
  descricao             varchar(200)
);
CREATE TABLE IF NOT EXISTS kovra_fis.tipo_imposto_ret_permitido (
  codigo_tipo_imposto   numeric(5) NOT NULL,
  id_tipo_retencao_irrf numeric(10) NOT NULL,
  PRIMARY KEY (codigo_tipo_imposto, id_tipo_retencao_irrf)
);
-- The observation a tax line takes, by CFOP, tax and taxation (a null company: every one).
CREATE TABLE IF NOT EXISTS kovra_mat.observacao_imposto (
  id_observacao_imposto         numeric(10) PRIMARY KEY,
  sequencial_natureza_operacao  numeric(5) NOT NULL,
  codigo_tipo_imposto           numeric(5) NOT NULL,
  codigo_tipo_tributacao        numeric(2) NOT NULL,
  codigo_empresa                numeric(6),
  observacao                    varchar(500)
);
DROP VIEW IF EXISTS kovra_mat.v_tributacao_entrada;
CREATE VIEW kovra_mat.v_tributacao_entrada AS
  SELECT t.id_tributacao_entrada sequencial_tributacao_entrada, t.sequencial_nota_entrada,
         t.id_tipo_imposto codigo_tipo_imposto, t.codigo_tipo_tributacao, t.base_calculo, t.aliquota,
         t.imposto_creditado, t.codigo_natureza_operacao, t.origem, t.reducao_base_icms, t.imposto_calculado,
         t.id_tributacao_base, t.aliquota_icms_corresp, t.observacoes, t.destacado, t.id_tipo_retencao_irrf,
         t.liberado_imposto_creditado, t.diferencial_aliquota, n.nome descricao_natureza_operacao,
         CASE t.codigo_tipo_tributacao WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras'
              WHEN 4 THEN 'Diferença' WHEN 5 THEN 'Substituição Tributária' END tributacao,
         r.codigo_retencao, r.descricao descricao_codigo_retencao
    FROM kovra_mat.tributacao_entrada t
    LEFT JOIN kovra_mat.natureza_operacao n ON n.codigo_natureza_operacao = t.codigo_natureza_operacao
    LEFT JOIN kovra_fis.tipo_retencao_irrf r ON r.id_tipo_retencao_irrf = t.id_tipo_retencao_irrf;
-- What an unattended CT-e import found wrong, against the import's protocol.
CREATE TABLE IF NOT EXISTS kovra_ven.log_erro_multicte (
  id_log_erro_multicte  serial PRIMARY KEY,
  protocolo_integracao  varchar(60),
  mensagem              varchar(500) NOT NULL,
  data                  timestamp DEFAULT now()
);
-- The supplier's own code of a material (the import's memory writes it).
CREATE TABLE IF NOT EXISTS kovra_mat.material_fornecedor (
  codigo_fornecedor          numeric(10) NOT NULL,
  codigo_material            numeric(10) NOT NULL,
  codigo_material_fornecedor varchar(60) NOT NULL,
  PRIMARY KEY (codigo_fornecedor, codigo_material, codigo_material_fornecedor)
);
-- 1: items are bought by grid, so a posted item keeps its material.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS compra_grade numeric(1) DEFAULT 0;
-- An item's taxes were not edited by hand until the item screen says so; the other taxes a
-- clerk keys (no origin written) are his ('O') and outlive a regeneration of the lines.
ALTER TABLE kovra_mat.item_entrada ALTER COLUMN tributacao_alterada_manual SET DEFAULT 0;
ALTER TABLE kovra_mat.tributacao_entrada ALTER COLUMN origem SET DEFAULT 'O';
-- The packaging a product's weight carries: each unit's own and the collective one.
ALTER TABLE kovra_ven.produto
  ADD COLUMN IF NOT EXISTS embalagem_individual numeric(15,3),
  ADD COLUMN IF NOT EXISTS embalagem_coletiva   numeric(15,3);
