-- The lower tabs of the incoming item: the social-security retention with its legal
-- processes, the import declaration with its additions, and the batches moved in from
-- another item.

-- Retention of the item for the REINF reporting.
ALTER TABLE kovra_mat.item_entrada
  ADD COLUMN IF NOT EXISTS prev_base_calculo           numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_aliquota               numeric(7,4),
  ADD COLUMN IF NOT EXISTS prev_retencao_principal     numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_retencao_subcontratado numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_base_15_anos           numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_base_20_anos           numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_base_25_anos           numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_aliquota_15_anos       numeric(7,4),
  ADD COLUMN IF NOT EXISTS prev_aliquota_20_anos       numeric(7,4),
  ADD COLUMN IF NOT EXISTS prev_aliquota_25_anos       numeric(7,4),
  ADD COLUMN IF NOT EXISTS prev_retencao_adicional     numeric(15,2);
-- the REINF service classes have nine digits
ALTER TABLE kovra_mat.item_entrada ALTER COLUMN codigo_tipo_servico TYPE numeric(9);
ALTER TABLE kovra_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS reinf_retencao_previdenciaria numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS reinf_aliquota_principal      numeric(7,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_cprb           numeric(7,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_15_anos        numeric(7,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_20_anos        numeric(7,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_25_anos        numeric(7,4),
  ADD COLUMN IF NOT EXISTS permitir_aliquotas_diversas   numeric(1) DEFAULT 0;
-- 1: the supplier contributes on its gross revenue (CPRB)
ALTER TABLE kovra_mat.fornecedor ADD COLUMN IF NOT EXISTS previdencia_sobre_receita_bru numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS kovra_fis.reinf_classificacao_servico (
  codigo    numeric(9) PRIMARY KEY,
  descricao varchar(200)
);
CREATE OR REPLACE VIEW kovra_fis.v_reinf_classificacao_servicos AS
  SELECT codigo, descricao FROM kovra_fis.reinf_classificacao_servico;
CREATE TABLE IF NOT EXISTS kovra_fis.reinf_processo (
  id_reinf_processo    numeric(10) PRIMARY KEY,
  numero_processo      varchar(21) NOT NULL,
  codigo_tipo_processo numeric(1) NOT NULL,  -- 1 administrative, 2 judicial
  inicio_validade      oracle.date,
  fim_validade         oracle.date,
  codigo_empresa       numeric(5) NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_reinf_processo;
CREATE TABLE IF NOT EXISTS kovra_fis.reinf_processo_suspensao (
  id_reinf_processo_suspensao numeric(10) PRIMARY KEY,
  id_reinf_processo           numeric(10) NOT NULL REFERENCES kovra_fis.reinf_processo,
  codigo_suspensao            numeric(14),
  codigo_indicativo_suspensao varchar(2),
  data_decisao                oracle.date
);
CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_reinf_processo_suspensao;
CREATE OR REPLACE VIEW kovra_fis.v_reinf_tipo_processo AS
  SELECT 1::numeric codigo, 'Administrativo'::varchar descricao UNION ALL SELECT 2, 'Judicial';
CREATE OR REPLACE VIEW kovra_fis.v_reinf_indicativo_suspensao AS
  SELECT v.codigo::varchar codigo, v.descricao::varchar descricao FROM (VALUES
    ('01', 'Liminar em Mandado de Segurança'),
    ('02', 'Depósito Judicial do Montante Integral'),
    ('03', 'Depósito Administrativo do Montante Integral'),
    ('04', 'Antecipação de Tutela'),
    ('05', 'Liminar em Medida Cautelar'),
    ('08', 'Sentença em Mandado de Segurança Favorável ao Contribuinte'),
    ('09', 'Sentença em Ação Ordinária Favorável ao Contribuinte e Confirmada pelo TRF'),
    ('10', 'Acórdão do TRF Favorável ao Contribuinte'),
    ('11', 'Acórdão do STJ em Recurso Especial Favorável ao Contribuinte'),
    ('12', 'Acórdão do STF em Recurso Extraordinário Favorável ao Contribuinte'),
    ('13', 'Sentença 1ª instância não transitada em julgado com efeito suspensivo'),
    ('90', 'Decisão Definitiva a favor do contribuinte'),
    ('92', 'Sem suspensão da exigibilidade')) v (codigo, descricao);
CREATE TABLE IF NOT EXISTS kovra_mat.item_entrada_processo (
  id_item_entrada_processo    numeric(12) PRIMARY KEY,
  sequencial_item_entrada     numeric(10) NOT NULL,
  tipo                        varchar(1) NOT NULL CHECK (tipo IN ('P', 'A')),
  id_reinf_processo_suspensao numeric(10) REFERENCES kovra_fis.reinf_processo_suspensao,
  valor                       numeric(15,2)
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_item_entrada_processo;
-- The items grid sums each item's processes: without it every item of a note reads the table
-- whole (a 200-item note over 20,000 process rows took half a second to open, 7 ms with it).
CREATE INDEX IF NOT EXISTS item_entrada_processo_item ON kovra_mat.item_entrada_processo (sequencial_item_entrada);
ALTER TABLE kovra_fis.filial ADD COLUMN IF NOT EXISTS coligada numeric(1) DEFAULT 0;

-- The import declaration of the item, and the manufacturer and discount of its additions.
ALTER TABLE kovra_mat.item_entrada
  ADD COLUMN IF NOT EXISTS numero_di              varchar(15),
  ADD COLUMN IF NOT EXISTS data_registro_di       oracle.date,
  ADD COLUMN IF NOT EXISTS numero_acdraw          varchar(20),
  ADD COLUMN IF NOT EXISTS local_desembaraco      varchar(60),
  ADD COLUMN IF NOT EXISTS data_desembaraco       oracle.date,
  ADD COLUMN IF NOT EXISTS id_entidade_exportador numeric(10);
ALTER TABLE kovra_mat.item_entrada_adicao
  ADD COLUMN IF NOT EXISTS codigo_fabricante numeric(10),
  ADD COLUMN IF NOT EXISTS desconto          numeric(15,2);
ALTER TABLE kovra_mat.item_entrada_adicao ALTER COLUMN numero_adicao TYPE varchar(3);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_item_entrada_adicao;

-- The item's batches: the product, the maker's batch number and references of each, and the
-- batches moved to an item from another one.
ALTER TABLE kovra_mat.lote_validade
  ADD COLUMN IF NOT EXISTS sequencial_produto        numeric(10),
  ADD COLUMN IF NOT EXISTS numero_lote_fabrica       varchar(30),
  ADD COLUMN IF NOT EXISTS documento                 varchar(30),
  ADD COLUMN IF NOT EXISTS referencia                varchar(30),
  ADD COLUMN IF NOT EXISTS referencia2               varchar(30),
  ADD COLUMN IF NOT EXISTS id_item_compra            numeric(12),
  ADD COLUMN IF NOT EXISTS id_devolucao_cliente_item numeric(12);
ALTER TABLE kovra_mat.lote_validade ALTER COLUMN sequencial_item_entrada DROP NOT NULL;
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_lote_validade;
CREATE TABLE IF NOT EXISTS kovra_mat.lote_validade_transferencia (
  id_lote_validade        numeric(12) NOT NULL REFERENCES kovra_mat.lote_validade,
  sequencial_item_entrada numeric(10) NOT NULL,
  quantidade              numeric(15,4),
  PRIMARY KEY (id_lote_validade, sequencial_item_entrada)
);
