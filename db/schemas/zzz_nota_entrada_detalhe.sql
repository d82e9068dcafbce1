-- The incoming-invoice header screen: what the category switches, the lookups it offers and
-- the occurrence reports it ties to a note.
-- What the category switches on the header: panels, tabs, numbering and the default transport.
ALTER TABLE kovra_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS nota_transferencia_icms        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nfe_estorno                    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS estoque                        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_debito                   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS incluir_esc_pis_cofins         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS efd_registroc100               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_invoice                numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS solicitar_boletim_ocorrencia   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS portaria_cat108_2013           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valida_comissao                numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valida_comissao_compra         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valida_fechamento_frete_compra numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS exige_ordem_abastecimento      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS contrato_despesa               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS relacionar_documentos          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS credito_icms_ativo_permanente  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS possui_recepcao_material       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_quantidade_caixa       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS informar_qtde_aux_mov_estoque  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nfe_produtor_rural             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS obrigatorio_ordem_compra       numeric(1),
  ADD COLUMN IF NOT EXISTS permitir_digitacao_manual      varchar(1) DEFAULT '0',
  ADD COLUMN IF NOT EXISTS tipo_frete                     varchar(1),
  ADD COLUMN IF NOT EXISTS id_modalidade_transporte       numeric(10);
-- The species and series a model proposes, and the format its series is written in.
ALTER TABLE kovra_fis.modelo_documento_efd
  ADD COLUMN IF NOT EXISTS especie_padrao varchar(5),
  ADD COLUMN IF NOT EXISTS serie_padrao   varchar(3),
  ADD COLUMN IF NOT EXISTS formato_serie  varchar(10);
ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS serie_materia_prima            varchar(3),
  ADD COLUMN IF NOT EXISTS especie_materia_prima          varchar(5),
  ADD COLUMN IF NOT EXISTS controla_numeracao_nota        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS especie_devolucao_saida        varchar(5),
  ADD COLUMN IF NOT EXISTS serie_devolucao_saida          varchar(3),
  ADD COLUMN IF NOT EXISTS fechamento_frete_faturamento   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS gera_desc_tit_acordo_comercial numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS serie_nfe_ent_produtor_rural   varchar(3),
  ADD COLUMN IF NOT EXISTS especie_nfe_ent_produtor_rural varchar(5),
  ADD COLUMN IF NOT EXISTS serie_nfe_sai_produtor_rural   varchar(3),
  ADD COLUMN IF NOT EXISTS especie_nfe_sai_produtor_rural varchar(5),
  ADD COLUMN IF NOT EXISTS limite_quebra_peso             numeric(7,3),
  ADD COLUMN IF NOT EXISTS versao_xml_nfe                 varchar(5);
ALTER TABLE kovra_fin.parametros ADD COLUMN IF NOT EXISTS utiliza_compensacao_financeira numeric(1) DEFAULT 0;
-- The company's defaults of an energy bill and its automatic refund.
ALTER TABLE kovra_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS codigo_tipo_ligacao      numeric(2),
  ADD COLUMN IF NOT EXISTS codigo_grupo_tensao      varchar(2),
  ADD COLUMN IF NOT EXISTS ressarcimento_automatico varchar(1);
-- Foreign suppliers ('E') number their documents without the company's mask.
ALTER TABLE kovra_ven.entidade
  ADD COLUMN IF NOT EXISTS tipo_entidade varchar(1),
  ADD COLUMN IF NOT EXISTS id_pais       numeric(10);
ALTER TABLE kovra_ven.recepcao_produto ADD COLUMN IF NOT EXISTS numero_romaneio numeric(10);
ALTER TABLE kovra_mat.fornecedor ADD COLUMN IF NOT EXISTS endereco varchar(100);
ALTER TABLE kovra_fin.titulo_pagar ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);

CREATE TABLE IF NOT EXISTS kovra_mat.modalidade_transporte (
  id_modalidade_transporte     numeric(10) PRIMARY KEY,
  codigo_modalidade_transporte varchar(5) NOT NULL UNIQUE,
  descricao_modalidade_transp  varchar(60),
  utiliza_placa                numeric(1) DEFAULT 1
);
-- Connection types and voltage groups of electricity bills.
CREATE TABLE IF NOT EXISTS kovra_fis.tipo_ligacao (codigo numeric(2) PRIMARY KEY, descricao varchar(60));
CREATE TABLE IF NOT EXISTS kovra_fis.grupo_tensao (codigo varchar(2) PRIMARY KEY, descricao varchar(60));
CREATE OR REPLACE VIEW kovra_fis.v_tipo_ligacao AS SELECT codigo, descricao FROM kovra_fis.tipo_ligacao;
CREATE OR REPLACE VIEW kovra_fis.v_grupo_tensao AS SELECT codigo, descricao FROM kovra_fis.grupo_tensao;
CREATE TABLE IF NOT EXISTS kovra_fin.contrato (
  id_contrato    numeric(10) PRIMARY KEY,
  codigo_empresa numeric(6),
  descricao      varchar(250)
);
-- Approval workflows per base table (1: incoming invoices).
CREATE TABLE IF NOT EXISTS kovra_ger.grupo_workflow (
  id_grupo_workflow numeric(10) PRIMARY KEY,
  id_tabela_base    numeric(5) NOT NULL,
  ativo             numeric(1) DEFAULT 0
);
-- The cattle purchase orders an incoming invoice pays.
CREATE TABLE IF NOT EXISTS kovra_mat.nota_entrada_ordem_compra_gado (
  sequencial_nota_entrada numeric(10) NOT NULL,
  id_ordem_compra_gado    numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_nota_entrada, id_ordem_compra_gado)
);
-- The composition an item of an incoming invoice is received as, and the stock account
-- it is booked to.
CREATE TABLE IF NOT EXISTS kovra_mat.conta_corrente_estoque (
  sequencial_estoque numeric(10) PRIMARY KEY,
  codigo_material    numeric(10)
);
CREATE TABLE IF NOT EXISTS kovra_mat.item_entrada_composto (
  id_item_entrada_composto numeric(10) PRIMARY KEY,
  sequencial_item_entrada  numeric(10) NOT NULL,
  codigo_material          numeric(10) NOT NULL,
  sequencial_estoque       numeric(10)
);

-- A customer's return occurrence report, tied to the incoming invoice that documents it.
ALTER TABLE kovra_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS data                  oracle.date,
  ADD COLUMN IF NOT EXISTS codigo_cliente        numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa        numeric(6),
  ADD COLUMN IF NOT EXISTS gera_recepcao_fisica  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS operacao              varchar(1),
  ADD COLUMN IF NOT EXISTS opcao_devolucao       varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS nota_entrada          numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.boletim_ocorrencia_dev_item
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto        numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida     varchar(6),
  ADD COLUMN IF NOT EXISTS peso                      numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade                numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_unitario            numeric(15,4);
-- Entry natures ('E') the incoming invoices' tax lines take, by name.
ALTER TABLE kovra_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS nome     varchar(100),
  ADD COLUMN IF NOT EXISTS operacao varchar(1);
-- The installation's switches of the header screen.
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS gerar_item_entrada           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_numero_complemento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS documento_nota_entrada       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_objeto_custo_entrada numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS plano_contas_unificado       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS calculo_faturamento          varchar(10),
  ADD COLUMN IF NOT EXISTS inicio_nova_dev_financeira   oracle.date,
  ADD COLUMN IF NOT EXISTS data_sistema_custo_ne        oracle.date;
-- What the incoming-invoice package was asked to do, for the checks of its callers.
CREATE TABLE IF NOT EXISTS kovra_mat.pkg_nota_entrada_chamada (
  id_chamada serial PRIMARY KEY,
  rotina     varchar(40) NOT NULL,
  argumento  numeric,
  usuario    varchar(30) DEFAULT current_user
);
ALTER TABLE kovra_ven.boletim_ocorrencia_dev ADD COLUMN IF NOT EXISTS situacao varchar(1);

-- What the detail screen's areas read of a note: its tax lines, withholdings, payable
-- titles, offset receivables, related documents, cost distribution, export invoices, the
-- notes whose freight it pays and its attachments.
ALTER TABLE kovra_mat.tributacao_entrada
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao   numeric(2) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS aliquota                 numeric(9,4),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(5),
  ADD COLUMN IF NOT EXISTS origem                   varchar(1);
ALTER TABLE kovra_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS retencao_fonte             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS base_calculo_cumulativa    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_aliquota_imp_retencao varchar(1);
CREATE OR REPLACE VIEW kovra_mat.v_tributacao_entrada AS
  SELECT t.id_tributacao_entrada sequencial_tributacao_entrada, t.sequencial_nota_entrada,
         t.id_tipo_imposto codigo_tipo_imposto, t.codigo_tipo_tributacao, t.base_calculo, t.aliquota,
         t.imposto_creditado, t.codigo_natureza_operacao, t.origem
    FROM kovra_mat.tributacao_entrada t;
CREATE TABLE IF NOT EXISTS kovra_mat.vencimentos_nota (
  sequencial_nota_entrada numeric(10) NOT NULL,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  valor_pago              numeric(15,2),
  PRIMARY KEY (sequencial_nota_entrada, sequencial_titulo_pagar)
);
CREATE TABLE IF NOT EXISTS kovra_mat.nota_entrada_compensacao (
  sequencial_nota_entrada    numeric(10) NOT NULL,
  sequencial_titulo_receber  numeric(10) NOT NULL,
  valor_compensado           numeric(15,2),
  PRIMARY KEY (sequencial_nota_entrada, sequencial_titulo_receber)
);
CREATE TABLE IF NOT EXISTS kovra_mat.nota_entrada_documentos (
  id_nota_entrada_documentos numeric(10) PRIMARY KEY,
  sequencial_nota_entrada    numeric(10) NOT NULL,
  tipo_documento             varchar(2) NOT NULL,
  sequencial_documento       numeric(10),
  numero_documento           numeric(10),
  serie_documento            varchar(3),
  data_documento             oracle.date,
  valor_documento            numeric(15,2),
  valor_rateio               numeric(15,2)
);
CREATE TABLE IF NOT EXISTS kovra_mat.nota_entrada_custo (
  id_nota_entrada_custo   numeric(10) PRIMARY KEY,
  sequencial_nota_entrada numeric(10) NOT NULL,
  codigo_empenho          numeric(10),
  codigo_objeto_custo     numeric(10),
  valor                   numeric(15,2),
  origem                  varchar(1)
);
CREATE TABLE IF NOT EXISTS kovra_mat.nota_entrada_invoice (
  id_nota_entrada_invoice numeric(10) PRIMARY KEY,
  sequencial_nota_entrada numeric(10) NOT NULL,
  id_invoice              numeric(10) NOT NULL,
  valor                   numeric(15,2)
);
CREATE TABLE IF NOT EXISTS kovra_mat.frete_nota_entrada (
  sequencial_nota_frete   numeric(10) NOT NULL,
  sequencial_nota_entrada numeric(10) NOT NULL,
  valor_frete             numeric(15,2),
  PRIMARY KEY (sequencial_nota_frete, sequencial_nota_entrada)
);
CREATE TABLE IF NOT EXISTS kovra_mat.nota_entrada_anexos (
  id_nota_entrada_anexos  numeric(10) PRIMARY KEY,
  sequencial_nota_entrada numeric(10),
  sequencial_titulo_pagar numeric(10),
  tipo                    varchar(1) NOT NULL,
  nome_arquivo            varchar(255),
  data_inclusao           oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_ven.ordem_venda (
  id_ordem_venda numeric(10) PRIMARY KEY,
  descricao      varchar(100)
);
CREATE TABLE IF NOT EXISTS kovra_ven.invoice (
  id_invoice     numeric(10) PRIMARY KEY,
  numero_invoice varchar(20),
  id_ordem_venda numeric(10),
  codigo_empresa numeric(6)
);
CREATE TABLE IF NOT EXISTS kovra_mat.historico_nota_equipamento (
  id_historico_nota_equipamento numeric(10) PRIMARY KEY,
  sequencial_nota_entrada       numeric(10) NOT NULL,
  id_bem                        numeric(10) NOT NULL,
  observacao                    varchar(255)
);
