-- Oracle's session-private temporary table of the loose-sheet form: the view of the ERP's
-- name shows the current session's rows only.
CREATE SEQUENCE kovra_ven.temp_certificado_avulsa_sessao_ordem_seq;
CREATE TABLE kovra_ven.temp_certificado_avulsa_sessao (
  sessao             text DEFAULT kovra.sessao_atual() NOT NULL,
  ordem              bigint DEFAULT nextval('kovra_ven.temp_certificado_avulsa_sessao_ordem_seq'::regclass) NOT NULL,
  sequencial_produto numeric(10) NOT NULL,
  peso               numeric(15,3) DEFAULT 0,
  volume             numeric(15,2) DEFAULT 0,
  natureza           varchar(30)
);
ALTER SEQUENCE kovra_ven.temp_certificado_avulsa_sessao_ordem_seq OWNED BY kovra_ven.temp_certificado_avulsa_sessao.ordem;
CREATE INDEX temp_certificado_avulsa_sessao_i ON kovra_ven.temp_certificado_avulsa_sessao (sessao);
