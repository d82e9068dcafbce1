-- The item form of a stand-alone note: what a tax situation lets the clerk change, the
-- PIS/COFINS of the fiscal classification (method B), and the ICMS relief with its benefit.
ALTER TABLE kovra_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(2) DEFAULT 0,   -- 1 taxed
  ADD COLUMN IF NOT EXISTS codigo_tipo_reducao numeric(2) DEFAULT 0;      -- other than 0: base reduction allowed
ALTER TABLE kovra_fis.situacao_tributaria_ipi
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tributado_aliquota_zero numeric(1) DEFAULT 0;
-- PIS/COFINS types: 1 taxed, 2 and 3 not taxed but keeping the base, others clear the base.
ALTER TABLE kovra_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tributado_aliquota_zero numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS operacao varchar(1) DEFAULT 'S';

-- The PIS/COFINS of a fiscal classification: its own, for final consumers and natural persons,
-- by CFOP for either, and for one customer.
ALTER TABLE kovra_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS codigo_situacao_pis_cofins varchar(2),
  ADD COLUMN IF NOT EXISTS aliquota_pis numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins numeric(7,4),
  ADD COLUMN IF NOT EXISTS id_natureza_receita numeric(10),
  ADD COLUMN IF NOT EXISTS id_observacao numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_situacao_pc_fisica varchar(2),
  ADD COLUMN IF NOT EXISTS aliquota_pis_fisica numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins_fisica numeric(7,4),
  ADD COLUMN IF NOT EXISTS id_natureza_receita_pc_fisica numeric(10),
  ADD COLUMN IF NOT EXISTS id_observacao_pc_fisica numeric(10);
CREATE TABLE IF NOT EXISTS kovra_fis.classificacao_fiscal_cliente (
  id_classificacao_fiscal    numeric(10) NOT NULL,
  codigo_cliente             numeric(10) NOT NULL,
  codigo_situacao_pis_cofins varchar(2),
  aliquota_pis               numeric(7,4),
  aliquota_cofins            numeric(7,4),
  id_natureza_receita        numeric(10),
  id_observacao              numeric(10),
  PRIMARY KEY (id_classificacao_fiscal, codigo_cliente)
);
CREATE TABLE IF NOT EXISTS kovra_fis.classificacao_fiscal_pc_fisica (
  id_classificacao_fiscal      numeric(10) NOT NULL,
  sequencial_natureza_operacao numeric(10) NOT NULL,
  codigo_situacao_pis_cofins   varchar(2),
  aliquota_pis                 numeric(7,4),
  aliquota_cofins              numeric(7,4),
  id_natureza_receita          numeric(10),
  id_observacao                numeric(10),
  PRIMARY KEY (id_classificacao_fiscal, sequencial_natureza_operacao)
);
CREATE TABLE IF NOT EXISTS kovra_fis.classificacao_fiscal_pc (
  id_classificacao_fiscal      numeric(10) NOT NULL,
  sequencial_natureza_operacao numeric(10) NOT NULL,
  codigo_situacao_pis_cofins   varchar(2),
  aliquota_pis                 numeric(7,4),
  aliquota_cofins              numeric(7,4),
  id_natureza_receita          numeric(10),
  id_observacao                numeric(10),
  PRIMARY KEY (id_classificacao_fiscal, sequencial_natureza_operacao)
);

-- Whether ICMS or FECP leave the PIS and COFINS bases: the company's rule, or its ICMS group's
-- exception.
ALTER TABLE kovra_fis.empresa
  ADD COLUMN IF NOT EXISTS deduz_icms_pis numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins numeric(1);
ALTER TABLE kovra_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS possui_excecao_base_pis_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_base_pis numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_base_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins numeric(1);

-- The fiscal benefits of an ICMS group line ('ID' relief, 'CP' presumed credit) and the
-- companies that hold a benefit for a situation.
CREATE TABLE IF NOT EXISTS kovra_ven.grupo_icms_beneficio_fiscal (
  id_grupo_icms_beneficio_fiscal numeric(10) PRIMARY KEY,
  sequencial_item_grupo_icms     numeric(10) NOT NULL,
  beneficio_fiscal               varchar(2) NOT NULL,
  possui_resolucao_sefaz_33      numeric(1) DEFAULT 0,
  aliquota_beneficio_fiscal      numeric(7,4),
  reducao_beneficio_fiscal       numeric(7,4),
  codigo_ajuste                  varchar(10)
);
CREATE TABLE IF NOT EXISTS kovra_fis.empresa_beneficio_icms (
  codigo_empresa             numeric(6) NOT NULL,
  codigo_situacao_tributaria varchar(3) NOT NULL,
  codigo_beneficio           varchar(10) NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
);
ALTER TABLE kovra_fin.cliente ADD COLUMN IF NOT EXISTS orgao_publico numeric(1) DEFAULT 0;

-- What the item keeps of these: PIS/COFINS nature and observation, ISS, ST and retained ST,
-- and the relief.
ALTER TABLE kovra_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS id_natureza_receita_pis_cofins numeric(10),
  ADD COLUMN IF NOT EXISTS id_observacao_pis_cofins numeric(10),
  ADD COLUMN IF NOT EXISTS base_calculo_iss numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_iss numeric(15,2),
  ADD COLUMN IF NOT EXISTS modalidade_icms_st numeric(1),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st numeric(7,4),
  ADD COLUMN IF NOT EXISTS reducao_base_icms_st numeric(7,4),
  ADD COLUMN IF NOT EXISTS formato_icms_st_retido numeric(2),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st_retido numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_red_icms_st_retido numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st_retido numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_desoneracao numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_desoneracao numeric(15,2),
  ADD COLUMN IF NOT EXISTS motivo_desoneracao_icms numeric(2),
  ADD COLUMN IF NOT EXISTS cod_ajuste_icms_desonerado varchar(10);

-- The formats of the retained ST an item may name.
CREATE OR REPLACE VIEW kovra_fis.vw_formato_icms_st_retido AS
  SELECT t.codigo::numeric(2) AS codigo, t.descricao::varchar(60) AS descricao
    FROM (VALUES (1, 'Retido anteriormente'), (2, 'Retido por substituição')) t(codigo, descricao);
-- The point of sale a note was issued at, beside its PDV (the relief's base reads either).
ALTER TABLE kovra_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_ponto_venda numeric(10);

-- Monophasic fuel ICMS: the ad rem rates of an ICMS group line, and what the item keeps of
-- the retention, the earlier retention, the operation and the deferral.
ALTER TABLE kovra_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS adremicmsret numeric(15,4),
  ADD COLUMN IF NOT EXISTS motredadrem numeric(2),
  ADD COLUMN IF NOT EXISTS icms_diferido numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_destino numeric(7,4);
ALTER TABLE kovra_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS qbcmonoreten numeric(15,4),
  ADD COLUMN IF NOT EXISTS adremicmsreten numeric(15,4),
  ADD COLUMN IF NOT EXISTS qbcmonoret numeric(15,4),
  ADD COLUMN IF NOT EXISTS adremicmsret numeric(15,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoret numeric(15,2),
  ADD COLUMN IF NOT EXISTS vicmsmonoop numeric(15,2),
  ADD COLUMN IF NOT EXISTS vicmsmonodif numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_destino numeric(7,4);

-- Export links of an item: the purchase note bought for export or the remittance note of the
-- export lot, with the registration number and the quantity; the drawback act of the item.
ALTER TABLE kovra_mat.item_nota_exportacao
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade_exportada numeric(15,3),
  ADD COLUMN IF NOT EXISTS numero_re varchar(20);
ALTER TABLE kovra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS numero_drawnback varchar(20);
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS utiliza_exportacao numeric(1) DEFAULT 0;
-- an order's export quantity taken from a purchase note bought for export
ALTER TABLE kovra_ven.item_pedido_exportacao ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);

-- What a new item takes from its ICMS group line: the Simples Nacional exception and the
-- final consumer's situation and rates, DIFAL and poverty-fund rates, the IVA clause, the ad
-- rem retention, whether IPI enters the ICMS base; the fiscal classification's IPI; the
-- product's nature; the presumed-credit benefit of the company.
ALTER TABLE kovra_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS possui_excec_simples_nacional numeric(1),
  ADD COLUMN IF NOT EXISTS cst_simples_nacional varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_simples_nacional numeric(7,4),
  ADD COLUMN IF NOT EXISTS reducao_simples_nacional numeric(7,4),
  ADD COLUMN IF NOT EXISTS icms_diferido_simples_nacional numeric(7,4),
  ADD COLUMN IF NOT EXISTS cst_consumidor_final varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_consumidor_final numeric(7,4),
  ADD COLUMN IF NOT EXISTS reducao_consumidor_final numeric(7,4),
  ADD COLUMN IF NOT EXISTS icms_diferido_consumidor_final numeric(7,4),
  ADD COLUMN IF NOT EXISTS iva_inciso varchar(10),
  ADD COLUMN IF NOT EXISTS aliquota_interna_dest_difal numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_int_reducao_dest_difal numeric(7,4),
  ADD COLUMN IF NOT EXISTS tipo_fundo_pobreza_difal varchar(1),
  ADD COLUMN IF NOT EXISTS aliquota_fundo_pobreza_difal numeric(7,4),
  ADD COLUMN IF NOT EXISTS adremicmsreten numeric(15,4),
  ADD COLUMN IF NOT EXISTS agregar_ipi_icms numeric(1);
ALTER TABLE kovra_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS codigo_situacao_ipi varchar(2),
  ADD COLUMN IF NOT EXISTS tributa_ipi numeric(1),
  ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(7,4);
ALTER TABLE kovra_ven.produto ADD COLUMN IF NOT EXISTS natureza varchar(1);
CREATE TABLE IF NOT EXISTS kovra_ven.aliquota_fundo_pobreza (
  uf                       varchar(2) NOT NULL,
  id_classificacao_fiscal  numeric(10) NOT NULL,
  percentual_fundo_pobreza numeric(7,4),
  PRIMARY KEY (uf, id_classificacao_fiscal)
);
ALTER TABLE kovra_ven.grupo_icms_beneficio_fiscal
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(6),
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS decreto varchar(60),
  ADD COLUMN IF NOT EXISTS aliquota_credito_presumido numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_custo_icms numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_retencao numeric(7,4),
  ADD COLUMN IF NOT EXISTS gerar_titulo_pagar_retencao numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_ajuste_apuracao varchar(10),
  ADD COLUMN IF NOT EXISTS id_historico_icms numeric(10),
  ADD COLUMN IF NOT EXISTS observacao varchar(500);
ALTER TABLE kovra_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS iva_inciso varchar(10),
  ADD COLUMN IF NOT EXISTS aliquota_credito_presumido numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_credito_presumido_mt numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_retencao numeric(7,4),
  ADD COLUMN IF NOT EXISTS cod_ajuste_credito_presumido varchar(10),
  ADD COLUMN IF NOT EXISTS id_historico_cred_presumido numeric(10),
  ADD COLUMN IF NOT EXISTS cod_ajuste_presumido_apuracao varchar(10);

-- The write-off of the assets an item moves and where they go: the write-off types ('T' a
-- transfer), the locations with their cost objects, and what the item keeps of both.
CREATE TABLE IF NOT EXISTS kovra_fis.tipo_baixa_bem (
  id_tipo_baixa_bem numeric(10) PRIMARY KEY,
  descricao         varchar(100),
  classificacao     varchar(1)
);
CREATE TABLE IF NOT EXISTS kovra_fis.local (
  id_local            numeric(10) PRIMARY KEY,
  descricao           varchar(100),
  codigo_objeto_custo numeric(10)
);
ALTER TABLE kovra_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS id_tipo_baixa_bem numeric(10),
  ADD COLUMN IF NOT EXISTS observacao_baixa_bem varchar(500),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo_bem numeric(10),
  ADD COLUMN IF NOT EXISTS id_local_bem numeric(10),
  ADD COLUMN IF NOT EXISTS responsavel_bem numeric(10),
  ADD COLUMN IF NOT EXISTS observacao_local_bem varchar(500);
