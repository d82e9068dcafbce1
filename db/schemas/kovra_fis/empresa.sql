-- KOVRA_FIS: fiscal data, companies, taxes.
CREATE TABLE kovra_fis.empresa (
  codigo_empresa                numeric(6) PRIMARY KEY,
  razao_social                  varchar(100),
  nome_fantasia                 varchar(60),
  cnpj                          varchar(18),
  inscricao_estadual            varchar(20),
  uf                            varchar(2),
  ramo_atividade                varchar(10),
  logotipo                      bytea,   -- a bitmap
  cgc                           varchar(18) GENERATED ALWAYS AS (cnpj) STORED,
  cidade                        varchar(60),
  tipo_pessoa                   varchar(1),   -- F natural person, J company
  -- Delivery orders of the agricultural line: the company's, carrier's and
  -- driver's contact data, units of measure, box conversion, and the rural
  -- property a note delivers to.
  endereco                      varchar(100),
  numero                        varchar(10),
  bairro                        varchar(60),
  email_financeiro              varchar(100),
  complemento                   varchar(60),
  id_pais                       numeric(6),
  cep                           varchar(9),
  identificacao_ambiente_nfe    numeric(1) DEFAULT 2,
  -- The company's outgoing mail account, and who answers to whom: the release of a
  -- divergent truck weighing is mailed to the releasing supervisor's superiors.
  smtp                          varchar(100),
  pop3                          numeric(5),
  mail_faturamento_saida        varchar(200),
  senha_faturamento             text,   -- kept encrypted (db/seguranca)
  porta                         numeric(5),
  possui_conexao_segura_ssl     numeric(1) DEFAULT 0,
  utiliza_autenticacao_servidor numeric(1) DEFAULT 0,
  gravar_senha_autenticacao     numeric(1) DEFAULT 0,
  logradouro                    varchar(60),
  numero_endereco               varchar(60),
  codigo_municipio              numeric(7),   -- IBGE
  fone                          varchar(14),
  crt                           numeric(1) DEFAULT 3,
  sif                           varchar(10),
  cnae                          varchar(10),
  inscricao_municipal           varchar(20),
  -- The company deducts ICMS and FECP from the PIS and COFINS bases.
  -- Whether ICMS or FECP leave the PIS and COFINS bases: the company's rule, or its ICMS group's
  -- exception.
  deduz_icms_pis                numeric(1),
  deduz_icms_cofins             numeric(1),
  deduz_fecp_base_pis           numeric(1),
  deduz_fecp_base_cofins        numeric(1),
  exige_beneficio_fiscal_icms   numeric(1),
  possui_conexao_segura_tls     numeric(1) DEFAULT 0,
  telefone                      varchar(20),
  fax                           varchar(20),
  codigo_indice                 numeric(5),
  incide_iss                    numeric(1),
  incide_ipi                    numeric(1) DEFAULT 0,
  codigo_historico_recebimento  numeric(5),
  -- the origin establishment printed with the SIF (the SIF itself is the company's)
  estabelecimento_origem        varchar(100),
  incidencia_trib_pis_cofins    numeric(1)
);
