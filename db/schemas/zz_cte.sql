-- Freight bills (CT-e, model 57) the company issues: the bill, its parties, documents,
-- components, cargo, insurance, vehicles and drivers, the trips that group them, and
-- the view the manager reads them through.

CREATE TABLE IF NOT EXISTS kovra_fis.categoria_cte (
  id_categoria_cte numeric(10) PRIMARY KEY,
  descricao        varchar(100),
  documento_manual numeric(1) DEFAULT 0   -- 1: typed from a paper bill, never sent
);

-- Insurers; those that endorse through the insurer's web service have its login.
CREATE TABLE IF NOT EXISTS kovra_fis.seguradora (
  id_seguradora     numeric(10) PRIMARY KEY,
  nome              varchar(100),
  cnpj              varchar(18),
  utiliza_web_service numeric(1) DEFAULT 0,
  usuario_web_service varchar(60),
  senha_web_service   text,          -- kept encrypted (db/seguranca)
  codigo_web_service  varchar(60)
);

CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_cte_viagem START 25900;
CREATE TABLE IF NOT EXISTS kovra_fis.cte_viagem (
  id_cte_viagem  numeric(10) PRIMARY KEY,
  codigo_empresa numeric(6),
  id_emitente    numeric(10),   -- KOVRA_VEN.ENTIDADE issuing the trip's CT-e
  data_viagem    oracle.date,
  sequencial_romaneio numeric(10),
  placa          varchar(8),
  observacao     varchar(2000)
);
CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_cte_viagem_pedido START 25900;
CREATE TABLE IF NOT EXISTS kovra_fis.cte_viagem_pedido (
  id_cte_viagem_pedido numeric(10) PRIMARY KEY,
  id_cte_viagem        numeric(10) NOT NULL REFERENCES kovra_fis.cte_viagem,
  sequencial_pedido    numeric(10),
  id_cte               numeric(10)
);

CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_cte START 25900;
CREATE TABLE IF NOT EXISTS kovra_fis.cte (
  id_cte                       numeric(10) PRIMARY KEY,
  codigo_empresa               numeric(6) NOT NULL,
  id_categoria_cte             numeric(10),
  id_cte_viagem_pedido         numeric(10),
  id_emitente                  numeric(10),
  modelo_documento_fiscal      varchar(2) DEFAULT '57',
  especie                      varchar(5) DEFAULT 'CTE',
  serie                        numeric(3),
  numero_documento             numeric(9),
  codigo_numerico              varchar(8),
  chave_acesso                 varchar(44),
  versao_modal                 varchar(4) DEFAULT '4.00',
  situacao                     varchar(1) DEFAULT 'D',   -- D typing, P processing, A authorised, G denied, C cancelled
  fechado                      numeric(1) DEFAULT 0,
  forma_emissao                numeric(1) DEFAULT 1,     -- 1 normal, 3 NFF, 4 EPEC, 5 FS-DA, 7 SVC-RS, 8 SVC-SP
  contingencia_data            oracle.date,
  contingencia_justificativa   varchar(256),
  tipo_cte                     numeric(1) DEFAULT 0,     -- 0 normal, 1 complement, 2 annulment, 3 substitute
  tipo_servico                 numeric(1) DEFAULT 0,     -- 4 multimodal
  tomador_papel                numeric(1) DEFAULT 0,     -- 0 sender, 1 dispatcher, 2 receiver, 3 recipient, 4 other
  remetente_id_entidade        numeric(10),
  expedidor_id_entidade        numeric(10),
  recebedor_id_entidade        numeric(10),
  destinatario_id_entidade     numeric(10),
  tomador_id_entidade          numeric(10),
  data_emissao                 oracle.date,
  cfop                         varchar(4),
  natureza_operacao            varchar(60),
  codigo_municipio_inicio      numeric(7),
  municipio_inicio             varchar(60),
  uf_inicio                    varchar(2),
  codigo_municipio_fim         numeric(7),
  municipio_fim                varchar(60),
  uf_fim                       varchar(2),
  retira                       numeric(1) DEFAULT 1,
  observacao                   varchar(2000),
  valor_prestacao_servico_total numeric(15,2),
  valor_receber                numeric(15,2),
  icms_cst                     varchar(2),
  icms_simples_nacional        numeric(1) DEFAULT 0,
  icms_base                    numeric(15,2),
  icms_aliquota                numeric(7,4),
  icms_valor                   numeric(15,2),
  icms_reducao_base            numeric(7,4),
  informacoes_fisco            varchar(2000),
  valor_total_carga            numeric(15,2),
  produto_predominante         varchar(60),
  rntrc                        varchar(8),
  registro_ciot                varchar(12),
  chave_acesso_complemento     varchar(44),
  id_cte_substituido           numeric(10),
  sequencial_carta_frete       numeric(10),
  cte_importado_terceiro       numeric(1) DEFAULT 0,
  documento_emitido_fora_sistema numeric(1) DEFAULT 0,
  usuario_criacao              varchar(30),
  usuario_transmissao          varchar(30),
  data_autorizacao             oracle.date,
  numero_protocolo             varchar(20),
  arquivo_tx2                  text,
  arquivo_cte                  text,
  xml_cancelamento             text,
  data_cancelamento            oracle.date,
  numero_protocolo_cancelamento varchar(20),
  justificativa_cancelamento   varchar(256),
  usuario_cancelamento         varchar(30)
);
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_idx ON kovra_fis.cte (id_cte_viagem_pedido);

-- The notes and other documents a CT-e carries (model 55 by key, 01/04 by their fields).
CREATE TABLE IF NOT EXISTS kovra_fis.cte_documento (
  id_cte_documento numeric(10) PRIMARY KEY,
  id_cte           numeric(10) NOT NULL REFERENCES kovra_fis.cte ON DELETE CASCADE,
  modelo           varchar(2),
  chave_acesso     varchar(44),
  serie            varchar(3),
  numero           varchar(20),
  data_emissao     oracle.date,
  valor_total      numeric(15,2),
  cfop             varchar(4),
  id_nota_fiscal   numeric(10)
);
-- Service components of the value charged (freight by weight, tolls …).
CREATE TABLE IF NOT EXISTS kovra_fis.cte_componente (
  id_cte_componente numeric(10) PRIMARY KEY,
  id_cte            numeric(10) NOT NULL REFERENCES kovra_fis.cte ON DELETE CASCADE,
  codigo_material   numeric(10),
  valor             numeric(15,2)
);
CREATE TABLE IF NOT EXISTS kovra_fis.cte_carga (
  id_cte_carga numeric(10) PRIMARY KEY,
  id_cte       numeric(10) NOT NULL REFERENCES kovra_fis.cte ON DELETE CASCADE,
  unidade      varchar(2),     -- 00 M3, 01 KG, 02 TON, 03 UNIDADE, 04 LITROS, 05 MMBTU
  tipo_medida  varchar(20),
  quantidade   numeric(15,4)
);
-- The measure names of the cargo units.
CREATE OR REPLACE VIEW kovra_fis.v_cte_tipo_medida (unidade, tipo_medida) AS
  VALUES ('00'::varchar, 'M3'::varchar), ('01', 'PESO BRUTO'), ('02', 'TONELADA'), ('03', 'UNIDADE'),
         ('04', 'LITROS'), ('05', 'MMBTU');
-- Insurance: responsible 4 is the issuer, whose insurer endorses the CT-e.
CREATE TABLE IF NOT EXISTS kovra_fis.cte_seguro (
  id_cte_seguro      numeric(10) PRIMARY KEY,
  id_cte             numeric(10) NOT NULL REFERENCES kovra_fis.cte ON DELETE CASCADE,
  responsavel_seguro numeric(1),
  id_seguradora      numeric(10),
  numero_apolice     varchar(20),
  numero_averbacao   varchar(40),
  situacao_averbacao varchar(1),     -- P pending, A endorsed, C cancelled
  valor_carga        numeric(15,2)
);
CREATE TABLE IF NOT EXISTS kovra_fis.cte_complemento (
  id_cte_complemento numeric(10) PRIMARY KEY,
  id_cte             numeric(10) NOT NULL REFERENCES kovra_fis.cte ON DELETE CASCADE,
  chave_acesso       varchar(44)
);
CREATE TABLE IF NOT EXISTS kovra_fis.cte_complemento_componente (
  id_cte_complemento numeric(10) NOT NULL REFERENCES kovra_fis.cte_complemento ON DELETE CASCADE,
  codigo_material    numeric(10),
  valor              numeric(15,2)
);
CREATE TABLE IF NOT EXISTS kovra_fis.cte_veiculo (
  id_cte_veiculo numeric(10) PRIMARY KEY,
  id_cte         numeric(10) NOT NULL REFERENCES kovra_fis.cte ON DELETE CASCADE,
  placa          varchar(8),
  tipo_rodado    varchar(2)      -- missing or '00': the towing unit
);
CREATE TABLE IF NOT EXISTS kovra_fis.cte_motorista (
  id_cte_motorista numeric(10) PRIMARY KEY,
  id_cte           numeric(10) NOT NULL REFERENCES kovra_fis.cte ON DELETE CASCADE,
  nome             varchar(60),
  cpf              varchar(14)
);

-- The 44 digits of a CT-e's key from its issuer, month, series, number, emission form
-- and numeric code, with its check digit (modulo 11).
CREATE OR REPLACE FUNCTION kovra_fis.chave_acesso_cte(p_id_cte numeric) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_base varchar;
BEGIN
  SELECT lpad(kovra_nfe.codigo_uf(e.uf)::text, 2, '0') || to_char(c.data_emissao, 'YYMM')
         || lpad(regexp_replace(e.cnpj, '[^0-9]', '', 'g'), 14, '0') || '57'
         || lpad(c.serie::text, 3, '0') || lpad(c.numero_documento::text, 9, '0') || coalesce(c.forma_emissao, 1)::text
         || lpad(coalesce(c.codigo_numerico, (mod(c.id_cte * 7919 + 13, 99999999))::text), 8, '0')
    INTO v_base
    FROM kovra_fis.cte c JOIN kovra_fis.empresa e ON e.codigo_empresa = c.codigo_empresa
   WHERE c.id_cte = p_id_cte;
  RETURN kovra.chave_com_digito(v_base);
END $$;

-- A CT-e with its parties' names, CNPJ/CPF and addresses (prefix by role), its issuer and
-- its trip.
CREATE OR REPLACE VIEW kovra_fis.v_cte AS
  SELECT c.*,
         vp.id_cte_viagem,
         regexp_replace(e.cnpj, '[^0-9]', '', 'g') emitente_cnpj, e.razao_social emitente_razao_social,
         rem.razao_social remetente_razao_social, exp.razao_social expedidor_razao_social,
         rec.razao_social recebedor_razao_social, des.razao_social destinatario_razao_social,
         tom.razao_social tomador_razao_social,
         CASE c.tomador_papel WHEN 0 THEN c.remetente_id_entidade WHEN 1 THEN c.expedidor_id_entidade
              WHEN 2 THEN c.recebedor_id_entidade WHEN 3 THEN c.destinatario_id_entidade
              WHEN 4 THEN c.tomador_id_entidade ELSE 0 END id_entidade_email,
         CASE c.tomador_papel WHEN 0 THEN rem.razao_social WHEN 1 THEN exp.razao_social
              WHEN 2 THEN rec.razao_social WHEN 3 THEN des.razao_social
              WHEN 4 THEN tom.razao_social ELSE '' END tomador_nome,
         coalesce(cat.documento_manual, 0) documento_manual,
         CASE WHEN c.sequencial_carta_frete IS NOT NULL THEN 1 ELSE 0 END impressa,
         c.valor_prestacao_servico_total valor_prest_servico_total
    FROM kovra_fis.cte c
         JOIN kovra_fis.empresa e ON e.codigo_empresa = c.codigo_empresa
         LEFT JOIN kovra_fis.cte_viagem_pedido vp ON vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido
         LEFT JOIN kovra_fis.categoria_cte cat ON cat.id_categoria_cte = c.id_categoria_cte
         LEFT JOIN kovra_ven.entidade rem ON rem.id_entidade = c.remetente_id_entidade
         LEFT JOIN kovra_ven.entidade exp ON exp.id_entidade = c.expedidor_id_entidade
         LEFT JOIN kovra_ven.entidade rec ON rec.id_entidade = c.recebedor_id_entidade
         LEFT JOIN kovra_ven.entidade des ON des.id_entidade = c.destinatario_id_entidade
         LEFT JOIN kovra_ven.entidade tom ON tom.id_entidade = c.tomador_id_entidade;
