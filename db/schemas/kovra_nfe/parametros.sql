-- Company e-document settings. MENSAGEIRO 'M' means the document-manager server;
-- EDOC_* say where it is and how the company signs in to it.
CREATE TABLE kovra_nfe.parametros (
  codigo_empresa               numeric(6) PRIMARY KEY,
  mensageiro                   varchar(1),
  caminho_certificado          varchar(255),
  senha_certificado            text,   -- kept encrypted, as every secret (db/seguranca)
  tipo_certificado             varchar(10),
  arquivo_logo                 varchar(255),
  arquivo_servidores_hom       varchar(255),
  arquivo_servidores_prod      varchar(255),
  diretorio_esquemas           varchar(255),
  diretorio_templates          varchar(255),
  diretorio_log                varchar(255),
  diretorio_xml_dest           varchar(255),
  identificacao_ambiente_nfe   numeric(1),   -- 1 production, 2 homologation
  edoc_host                    varchar(100),   -- a name, or an address written http:// or https://
  edoc_porta                   numeric(5),
  edoc_grupo                   varchar(60),
  edoc_usuario                 varchar(60),
  edoc_senha                   text,
  edoc_delimitador             varchar(5),
  edoc_serie_scan              numeric(3),
  edoc_motivos_contingencia    varchar(2000),   -- reasons separated by ";"
  impressoras_edoc             varchar(2000),
  versao_cte_modal             varchar(10),
  qtd_dias_notificacao         numeric(4),
  id_csrt_resp_tecnico         numeric(3),
  envia_hash_resp_tecnico      numeric(1),
  ativa_controle_epec          numeric(1),
  controle_epec_intervalo      numeric(4),   -- minutes
  -- The company's DANFE template file (none: the fiscal component's own).
  arquivo_rtm                  varchar(260),
  -- Settings and lookups the send path reads.
  -- the technician's CSRT: a secret, kept encrypted (db/seguranca)
  codigo_csrt_resp_tecnico     text,
  cnpj_resp_tecnico            varchar(14),
  contato_resp_tecnico         varchar(60),
  email_resp_tecnico           varchar(60),
  fone_resp_tecnico            varchar(14),
  -- Invoice mail of the component back end (the password is read only into the mail settings).
  servidor_smtp                varchar(100),
  porta_smtp                   numeric(5),
  email_remetente              varchar(100),
  usuario_aut_smtp             varchar(100),
  senha_email                  text,   -- kept encrypted (db/seguranca)
  imprime_documento_pdf        numeric(1) DEFAULT 0,   -- 1: print one merged PDF
  nfe_tarja_cancelada          numeric(1) DEFAULT 0,   -- 1: cancelled notes print striped
  versao_xml                   varchar(5) DEFAULT '4.00',   -- "3.10" writes the older layout
  versao_procedimento          varchar(20),
  aliquota_aprox_tributos_nfse numeric(7,4) DEFAULT 17.59,
  -- The XML store of the document manager (the event query reads its events there).
  xml_usuario                  varchar(60),
  xml_host                     varchar(100),
  xml_porta                    varchar(6),
  xml_grupo                    varchar(60),
  xml_senha                    text   -- kept encrypted (db/seguranca/segredos.sql)
);
