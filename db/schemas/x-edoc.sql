-- E-document settings and the columns of the documents the e-document manager
-- shows. Loads after every schema file: it adds to their tables (IF NOT EXISTS,
-- so that a column another screen brings as well is added once).

-- Company e-document settings. MENSAGEIRO 'M' means the document-manager server;
-- EDOC_* say where it is and how the company signs in to it.
CREATE TABLE kovra_nfe.parametros (
  codigo_empresa             numeric(6) PRIMARY KEY,
  mensageiro                 varchar(1),
  caminho_certificado        varchar(255),
  senha_certificado          text,                -- kept encrypted, as every secret (db/seguranca)
  tipo_certificado           varchar(10),
  arquivo_logo               varchar(255),
  arquivo_servidores_hom     varchar(255),
  arquivo_servidores_prod    varchar(255),
  diretorio_esquemas         varchar(255),
  diretorio_templates        varchar(255),
  diretorio_log              varchar(255),
  diretorio_xml_dest         varchar(255),
  identificacao_ambiente_nfe numeric(1),          -- 1 production, 2 homologation
  edoc_host                  varchar(100),        -- a name, or an address written http:// or https://
  edoc_porta                 numeric(5),
  edoc_grupo                 varchar(60),
  edoc_usuario               varchar(60),
  edoc_senha                 text,
  edoc_delimitador           varchar(5),
  edoc_serie_scan            numeric(3),
  edoc_motivos_contingencia  varchar(2000),       -- reasons separated by ";"
  impressoras_edoc           varchar(2000),
  versao_cte_modal           varchar(10),
  qtd_dias_notificacao       numeric(4),
  id_csrt_resp_tecnico       numeric(3),
  envia_hash_resp_tecnico    numeric(1),
  ativa_controle_epec        numeric(1),
  controle_epec_intervalo    numeric(4)           -- minutes
);

CREATE TABLE kovra_fin.parametros (
  codigo_empresa      numeric(6) PRIMARY KEY,
  enviar_email_boleto numeric(1)
);

ALTER TABLE kovra_fis.empresa ADD COLUMN IF NOT EXISTS cgc varchar(18) GENERATED ALWAYS AS (cnpj) STORED;
ALTER TABLE kovra_fis.empresa ADD COLUMN IF NOT EXISTS cidade varchar(60);
ALTER TABLE kovra_fis.empresa ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);     -- F natural person, J company
ALTER TABLE kovra_mat.estado ADD COLUMN IF NOT EXISTS fuso_horario varchar(6);     -- "-03:00"

ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS utiliza_nfe numeric(1);
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem numeric(1);
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS layout_integracao varchar(1);
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS imprime_recibo_pgto_entrega numeric(1);
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS integra_safe_trace numeric(1);
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS nao_enviar_transp_op_intermun numeric(1);
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS id_documento_termo_compromisso numeric(10);
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS permite_contigencia_fsda numeric(1);

ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS tipo_documento numeric(1);      -- 1 outbound
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS origem varchar(2);
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS sequencial_nota numeric(10);
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS data_emissao oracle.date;
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS data_saida_entrada oracle.date;
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS valor_total numeric(15,2);
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS destinatario varchar(100);
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS numero_protocolo varchar(20);
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS data_autorizacao oracle.date;
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(20);
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS data_cancelamento oracle.date;

ALTER TABLE kovra_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10);
ALTER TABLE kovra_mat.nota_entrada ADD COLUMN IF NOT EXISTS importada numeric(1);
ALTER TABLE kovra_mat.nota_entrada ADD COLUMN IF NOT EXISTS especie varchar(5);
ALTER TABLE kovra_mat.nota_entrada ADD COLUMN IF NOT EXISTS chave_acesso_nfe varchar(44);
ALTER TABLE kovra_mat.nota_entrada ADD COLUMN IF NOT EXISTS situacao varchar(1);   -- A open, F closed, C cancelled …

-- The notes a company may see, with the issuer's tax number.
CREATE VIEW kovra_nfe.vw_nfe2 AS
  SELECT nf.id_nota_fiscal, nf.codigo_empresa, regexp_replace(e.cnpj, '[^0-9]', '', 'g') cnpj_emit,
         1::numeric visualizar
    FROM kovra_nfe.nota_fiscal nf JOIN kovra_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa;

-- Billing dates a company opened ('A') and closed ('F'); 'P' pending.
CREATE TABLE kovra_fis.controle_data_faturamento (
  codigo_empresa   numeric(6) NOT NULL,
  data_faturamento oracle.date NOT NULL,
  situacao         varchar(1),
  PRIMARY KEY (codigo_empresa, data_faturamento)
);

-- Each user's e-document printing preference, by the user's entity (the employee's).
-- Everybody's may be read, only one's own written.
CREATE SEQUENCE kovra.sq_usuario_preferencias;
CREATE TABLE kovra.usuario_preferencias (
  id_usuario_preferencias numeric(10) PRIMARY KEY,
  utiliza_impressao_edoc  numeric(1),            -- 1: the document manager prints
  impressora              varchar(255),
  id_entidade             numeric(10) UNIQUE
);
CREATE FUNCTION kovra.entidade_usuario_sessao() RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT id_entidade FROM kovra_rh.funcionario WHERE upper(username) = upper(session_user::text)
$$;
ALTER TABLE kovra.usuario_preferencias ENABLE ROW LEVEL SECURITY;
CREATE POLICY le_todas ON kovra.usuario_preferencias FOR SELECT USING (true);
CREATE POLICY grava_propria ON kovra.usuario_preferencias FOR INSERT
  WITH CHECK (id_entidade = kovra.entidade_usuario_sessao());
CREATE POLICY altera_propria ON kovra.usuario_preferencias FOR UPDATE
  USING (id_entidade = kovra.entidade_usuario_sessao()) WITH CHECK (id_entidade = kovra.entidade_usuario_sessao());
CREATE POLICY exclui_propria ON kovra.usuario_preferencias FOR DELETE
  USING (id_entidade = kovra.entidade_usuario_sessao());

-- Texts of the one-letter situations and of the emission forms.
CREATE FUNCTION kovra_nfe.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao WHEN 'D' THEN 'Em Digitação' WHEN 'P' THEN 'Em Processamento' WHEN 'A' THEN 'Autorizada'
                         WHEN 'G' THEN 'Denegada' WHEN 'C' THEN 'Cancelada' WHEN 'E' THEN 'Encerrada'
                         WHEN 'B' THEN 'Não Transmitida' WHEN 'X' THEN 'Rejeitada (656)' ELSE 'Desconhecida' END
$$;
CREATE FUNCTION kovra_nfe.descricao_forma_emissao(p_forma numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma WHEN 1 THEN 'Normal' WHEN 3 THEN 'SCAN' WHEN 4 THEN 'EPEC' WHEN 5 THEN 'FS-DA'
                      WHEN 6 THEN 'SVC-AN' WHEN 7 THEN 'SVC-RS' WHEN 8 THEN 'SVC-SP' ELSE '' END
$$;

-- Only the digits of a text.
CREATE FUNCTION kovra.so_numero(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '') $$;

-- The date from which a technical note of the point of sale is in force.
CREATE TABLE kovra_pdv.nota_tecnica_vigencia (
  codigo_nota_tecnica varchar(20) PRIMARY KEY,
  data_vigencia       oracle.date
);
CREATE FUNCTION kovra_pdv.datavigencianotatecnica(p_codigo varchar) RETURNS oracle.date
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT data_vigencia FROM kovra_pdv.nota_tecnica_vigencia WHERE codigo_nota_tecnica = p_codigo);
END $$;

-- Replication mode of the master database: the calls are recorded in the session so
-- that the writes that must run inside it can be checked.
CREATE TABLE kovra.pkg_rpl_chamada (
  sessao text NOT NULL DEFAULT kovra.sessao_atual(),
  quando timestamp NOT NULL DEFAULT clock_timestamp(),
  acao   varchar(30) NOT NULL
);

-- Settlements of cattle purchase orders and the notes they hold, as the e-document
-- manager reads them (the purchase-order screens own these tables).
CREATE TABLE kovra_pec.acerto (
  id_acerto                  numeric(10) PRIMARY KEY,
  id_ordem_compra_gado       numeric(10) NOT NULL,
  codigo_empresa             numeric(6),
  encerrado                  numeric(1) DEFAULT 0,
  seq_nota_saida_devolucao   numeric(10),   -- outbound return note (KOVRA_NFE.NOTA_FISCAL.SEQUENCIAL_NOTA)
  seq_nota_entrada_devolucao numeric(10)    -- incoming return note
);
CREATE TABLE kovra_pec.acerto_nota_fiscal (
  id_acerto                numeric(10) NOT NULL REFERENCES kovra_pec.acerto,
  sequencial_nota_entrada  numeric(10) NOT NULL,
  tipo_nota                varchar(1)       -- F producer's note, P purchase note
);
CREATE TABLE kovra_pec.lote_abate (
  id_lote_abate numeric(10) PRIMARY KEY,
  data_abate    oracle.date
);
CREATE TABLE kovra_pec.acerto_lote (
  id_acerto     numeric(10) NOT NULL REFERENCES kovra_pec.acerto,
  id_lote_abate numeric(10) NOT NULL REFERENCES kovra_pec.lote_abate
);
CREATE TABLE kovra_pcp.sigsif_apuracao_abate (
  id_sigsif_apuracao_abate numeric(10) PRIMARY KEY,
  data_abate               oracle.date,
  fechamento_data          oracle.date,   -- set when the accounting is closed
  situacao                 varchar(1)
);
CREATE TABLE kovra_pcp.sigsif_apuracao_abate_lote (
  id_sigsif_apuracao_abate numeric(10) NOT NULL REFERENCES kovra_pcp.sigsif_apuracao_abate,
  id_lote_abate            numeric(10) NOT NULL
);
CREATE TABLE kovra_pec.parametro_ordem_compra_gado (
  codigo_empresa             numeric(6) PRIMARY KEY,
  informar_guia_recolhimento numeric(1)
);
CREATE TABLE kovra_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_gado numeric(10) NOT NULL,
  numero_guia          varchar(30)
);
