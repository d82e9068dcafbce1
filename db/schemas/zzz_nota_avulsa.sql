-- The stand-alone outbound notes (ORIGEM 'M') typed by hand: the note's own columns, its
-- divergences, transfers and the look-up tables of its editor, and the order-category flags
-- that steer numbering, references and transmission.

ALTER TABLE kovra_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_lancamento numeric(10),
  ADD COLUMN IF NOT EXISTS prorrogacao_vencimento numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_tipo_transferencia numeric(10),
  ADD COLUMN IF NOT EXISTS numero_livros numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem numeric(6),
  ADD COLUMN IF NOT EXISTS sequencial_display numeric(10),
  ADD COLUMN IF NOT EXISTS data_cancelamento oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(10),
  ADD COLUMN IF NOT EXISTS nota_manual numeric(1),
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS numero_complemento numeric(9),
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(5),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2),
  ADD COLUMN IF NOT EXISTS id_nota_fiscal_referencia numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pdv numeric(10),
  ADD COLUMN IF NOT EXISTS numero_cupom_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao_cupom_fiscal oracle.date,
  ADD COLUMN IF NOT EXISTS chave_acesso_nfe varchar(44),
  ADD COLUMN IF NOT EXISTS id_pesagem numeric(10),
  ADD COLUMN IF NOT EXISTS finalidade_emissao varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_porto numeric(10),
  ADD COLUMN IF NOT EXISTS id_cupom numeric(10),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2);

ALTER TABLE kovra_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS permite_nota_avulsa numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permissao_empresa numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nfe_transmitida_fora_sistema numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nota_servico_eletronica numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nfe_produtor_rural numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nota_transferencia_icms numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS obrigatorio_titulo_receber numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cupom_fiscal_referenciado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS informar_ref_nfe numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS informar_os_terceiro numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_serie_especifica numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS serie_especifica varchar(3),
  ADD COLUMN IF NOT EXISTS especie_especifica varchar(5),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(5);

CREATE TABLE IF NOT EXISTS kovra_ven.categoria_pedido_empresa (
  sequencial_categoria_pedido numeric(10) NOT NULL,
  codigo_empresa              numeric(6) NOT NULL,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_empresa)
);

ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS serie_nfe_sai_produtor_rural varchar(3),
  ADD COLUMN IF NOT EXISTS especie_nfe_sai_produtor_rural varchar(5),
  ADD COLUMN IF NOT EXISTS especie_nfse varchar(5),
  ADD COLUMN IF NOT EXISTS exibir_pedido_nota_avulsa numeric(1);

ALTER TABLE kovra_fis.empresa ADD COLUMN IF NOT EXISTS incide_iss numeric(1);
ALTER TABLE kovra_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS valida_cfop numeric(1);
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS emitente numeric(1) DEFAULT 0;

-- One row per inconsistency the closing check found, the two values it compared.
CREATE TABLE IF NOT EXISTS kovra_mat.nota_saida_divergencia (
  id_nota_saida_divergencia numeric(10) PRIMARY KEY,
  sequencial_nota_saida     numeric(10) NOT NULL,
  descricao                 varchar(2000),
  valor_a                   varchar(100),
  valor_b                   varchar(100)
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_nota_saida_divergencia;
CREATE INDEX IF NOT EXISTS nota_saida_divergencia_nota ON kovra_mat.nota_saida_divergencia (sequencial_nota_saida);

-- Stock transfers written as an outbound note.
CREATE TABLE IF NOT EXISTS kovra_mat.transferencia (
  id_transferencia      numeric(10) PRIMARY KEY,
  sequencial_nota_saida numeric(10),
  data_transferencia    oracle.date
);

CREATE TABLE IF NOT EXISTS kovra_mat.codigo_atividade (
  codigo_atividade varchar(20) PRIMARY KEY,
  descricao        varchar(300)
);
CREATE TABLE IF NOT EXISTS kovra_ven.porto (
  sequencial_porto numeric(10) PRIMARY KEY,
  descricao        varchar(100)
);
CREATE TABLE IF NOT EXISTS kovra_fis.modalidade_frete_nfe (
  codigo_modalidade_frete numeric(1) PRIMARY KEY,
  descricao               varchar(200)
);

-- The rural properties as the editor's look-up lists them.
CREATE OR REPLACE VIEW kovra_ven.v_propriedade_rural AS
  SELECT p.id_propriedade_rural, p.codigo_cliente, p.nome AS descricao, p.nome,
         p.endereco, p.cidade, p.uf, p.cep, NULL::varchar AS inscricao, c.id_entidade
    FROM kovra_ven.propriedade_rural p LEFT JOIN kovra_fin.cliente c ON c.codigo_cliente = p.codigo_cliente;

-- A collection instruction typed by a user ('M') or written by the system ('A').
ALTER TABLE kovra_fin.instrucao_titulo ADD COLUMN IF NOT EXISTS origem varchar(1);

-- A stand-alone note's output taxes are kept per note, beside the invoiced notes' per item.
ALTER TABLE kovra_fis.tributacao_saida ALTER COLUMN id_item_saida_produto DROP NOT NULL;

-- The tax types and the ones each country's outbound notes carry.
CREATE TABLE IF NOT EXISTS kovra_fis.tipo_imposto (
  codigo_tipo_imposto numeric(5) PRIMARY KEY,
  descricao           varchar(60),
  saida               numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS kovra_fis.pais_tipo_imposto (
  id_pais             numeric(5) NOT NULL,
  codigo_tipo_imposto numeric(5) NOT NULL,
  PRIMARY KEY (id_pais, codigo_tipo_imposto)
);

-- What an entity is to the company (stock farmer, producer, ...), by type code.
CREATE TABLE IF NOT EXISTS kovra_ven.tipo_entidade (
  id_tipo_entidade numeric(5) PRIMARY KEY,
  codigo           numeric(5),
  descricao        varchar(60)
);
CREATE TABLE IF NOT EXISTS kovra_ven.relacionamento_entidade (
  id_entidade      numeric(10) NOT NULL,
  id_tipo_entidade numeric(5) NOT NULL,
  PRIMARY KEY (id_entidade, id_tipo_entidade)
);

-- Whether the stand-alone note editor shows the complement number beside the note number.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS visualiza_numero_complemento numeric(1);

-- What an item of a stand-alone note carries for its NF-e.
ALTER TABLE kovra_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS codigo_ncm varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi varchar(2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis varchar(2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins varchar(2);

-- The containers a note ships under a third party's service order, and their types.
CREATE TABLE IF NOT EXISTS kovra_mat.nota_saida_ordem_servico (
  id_nota_saida_ordem_servico numeric(12) PRIMARY KEY,
  sequencial_nota_saida       numeric(10) NOT NULL,
  numero_os                   varchar(30) NOT NULL,
  numero_container            varchar(30) NOT NULL,
  tipo_container              varchar(5) NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_nota_saida_ordem_servico;
CREATE INDEX IF NOT EXISTS nota_saida_ordem_servico_nota ON kovra_mat.nota_saida_ordem_servico (sequencial_nota_saida);
CREATE OR REPLACE VIEW kovra_fis.v_tipo_container AS
  SELECT t.codigo::varchar(5) AS codigo, t.descricao::varchar(60) AS descricao
    FROM (VALUES ('20DC', '20 pés Dry'), ('40DC', '40 pés Dry'), ('40HC', '40 pés High Cube'),
                 ('20RF', '20 pés Reefer'), ('40RH', '40 pés Reefer High Cube')) t(codigo, descricao);

-- What the item form of a stand-alone note keeps of an item beyond its NF-e fields.
ALTER TABLE kovra_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS tipo varchar(1) DEFAULT 'P',
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS valor_unitario_pauta numeric(15,4),
  ADD COLUMN IF NOT EXISTS desconto_percentual numeric(7,4),
  ADD COLUMN IF NOT EXISTS desconto_valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2),
  ADD COLUMN IF NOT EXISTS ipi numeric(7,4),
  ADD COLUMN IF NOT EXISTS ipi_valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms numeric(7,4),
  ADD COLUMN IF NOT EXISTS reducao_base_icms numeric(7,4),
  ADD COLUMN IF NOT EXISTS icms_diferido numeric(7,4),
  ADD COLUMN IF NOT EXISTS modalidade_icms numeric(1),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS vicmsmonoreten numeric(15,2),
  ADD COLUMN IF NOT EXISTS motredadrem numeric(2),
  ADD COLUMN IF NOT EXISTS percentual_indice_mistura numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_icms_manual numeric(1),
  ADD COLUMN IF NOT EXISTS base_pis_manual numeric(1),
  ADD COLUMN IF NOT EXISTS base_cofins_manual numeric(1),
  ADD COLUMN IF NOT EXISTS possui_resolucao_icms_sefaz numeric(1);
ALTER TABLE kovra_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS lancar_item_valor_total numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS controle_patrimonial numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS operacao_controle_patrimonial varchar(1);
CREATE TABLE IF NOT EXISTS kovra_mat.unidade_medida (
  codigo_unidade_medida varchar(6) PRIMARY KEY,
  descricao             varchar(60)
);
-- The item tax situations of IPI and of PIS/COFINS, by code.
CREATE TABLE IF NOT EXISTS kovra_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi varchar(2) NOT NULL,
  operacao            varchar(1) NOT NULL,   -- E inbound, S outbound
  descricao           varchar(200),
  PRIMARY KEY (codigo_situacao_ipi, operacao)
);
CREATE TABLE IF NOT EXISTS kovra_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins varchar(2) PRIMARY KEY,
  descricao                  varchar(200)
);
-- An export item's links to the goods it ships: the remittance's NF-e item and the quantity.
CREATE TABLE IF NOT EXISTS kovra_mat.item_nota_exportacao (
  id_item_nota_exportacao      numeric(12) PRIMARY KEY,
  sequencial_item_nota_servico numeric(10) NOT NULL,
  id_item_nota_fiscal          numeric(12),
  quantidade                   numeric(15,4)
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_item_nota_exportacao;
CREATE INDEX IF NOT EXISTS item_nota_exportacao_item ON kovra_mat.item_nota_exportacao (sequencial_item_nota_servico);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_item_nota_servico START 1000000;
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS metodo_pis_cofins varchar(20);
-- Fuel operations ask the product's ANP code; a material's stock is kept per warehouse.
ALTER TABLE kovra_mat.natureza_operacao ADD COLUMN IF NOT EXISTS cfop_combustivel numeric(1) DEFAULT 0;
ALTER TABLE kovra_mat.material
  ADD COLUMN IF NOT EXISTS codigo_produto_anp varchar(9),
  ADD COLUMN IF NOT EXISTS descricao_produto_anp varchar(100);
ALTER TABLE kovra_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS codigo_produto_anp varchar(9),
  ADD COLUMN IF NOT EXISTS descricao_produto_anp varchar(100),
  ADD COLUMN IF NOT EXISTS uf_consumo varchar(2);
CREATE TABLE IF NOT EXISTS kovra_mat.estoque (
  codigo_material     numeric(10) NOT NULL,
  codigo_almoxarifado numeric(10) NOT NULL,
  quantidade          numeric(15,4) DEFAULT 0,
  PRIMARY KEY (codigo_material, codigo_almoxarifado)
);
-- Warehouses of each company, whether a material may be invoiced, and the fixed assets an
-- item of an asset-control category moves.
CREATE TABLE IF NOT EXISTS kovra_mat.almoxarifado (
  codigo_almoxarifado numeric(10) PRIMARY KEY,
  nome                varchar(100),
  codigo_empresa      numeric(6),
  ativo               numeric(1) DEFAULT 1
);
CREATE OR REPLACE VIEW kovra_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, nome, codigo_empresa FROM kovra_mat.almoxarifado WHERE coalesce(ativo, 1) = 1;
ALTER TABLE kovra_mat.material ADD COLUMN IF NOT EXISTS habilita_faturamento numeric(1) DEFAULT 1;
ALTER TABLE kovra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS id_bem numeric(10);
ALTER TABLE kovra_fis.bem
  ADD COLUMN IF NOT EXISTS codigo_bem varchar(20),
  ADD COLUMN IF NOT EXISTS data_baixa oracle.date;
CREATE TABLE IF NOT EXISTS kovra_mat.item_nota_servico_bem (
  id_item_nota_servico_bem     numeric(12) PRIMARY KEY,
  sequencial_item_nota_servico numeric(10) NOT NULL,
  id_bem                       numeric(10) NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_item_nota_servico_bem;
-- The interstate DIFAL of an item to a final consumer, and how the ICMS group computes it.
ALTER TABLE kovra_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS base_calculo_icms_uf_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_inter numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_icms_interna_uf_destino numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_int_reducao_dest_difal numeric(7,4),
  ADD COLUMN IF NOT EXISTS percentual_combate_pobreza numeric(7,4),
  ADD COLUMN IF NOT EXISTS percentual_icms_inter_part numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_combate_pobreza numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_rem numeric(15,2),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal varchar(1);
ALTER TABLE kovra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS forma_difal_consumidor_final varchar(1);
ALTER TABLE kovra_ven.entidade ADD COLUMN IF NOT EXISTS nao_contribuinte_icms numeric(1) DEFAULT 0;
ALTER TABLE kovra_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS operacao_st_dief varchar(10),
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido numeric(15,2);
-- A note's referenced coupon: the devices of each company as the fiscal printers name them,
-- the sale point of a note issued at a device, and the supplier an outbound note goes to.
ALTER TABLE kovra_fin.pdv
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(6),
  ADD COLUMN IF NOT EXISTS modelo         varchar(30),
  ADD COLUMN IF NOT EXISTS numero_serie   varchar(30);
ALTER TABLE kovra_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_ponto_venda numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor      numeric(10);
