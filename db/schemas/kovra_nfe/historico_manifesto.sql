-- What the browser shows beside a note: the key's last recipient-manifest event, the
-- destined document the tax authority listed for it, the CT-e integration's items, the
-- ICMS transfers a note carries.
CREATE SEQUENCE kovra_nfe.sq_historico_manifesto;
CREATE TABLE kovra_nfe.historico_manifesto (
  id_historico_manifesto numeric(10) DEFAULT nextval('kovra_nfe.sq_historico_manifesto'::regclass) PRIMARY KEY,
  chave_acesso           varchar(44) NOT NULL,
  codigo_evento          varchar(2) NOT NULL,
  data_evento            timestamp DEFAULT LOCALTIMESTAMP,
  justificativa          varchar(255),
  usuario                varchar(30),
  webservice_retorno     text
);
ALTER SEQUENCE kovra_nfe.sq_historico_manifesto OWNED BY kovra_nfe.historico_manifesto.id_historico_manifesto;
CREATE INDEX historico_manifesto_chave ON kovra_nfe.historico_manifesto (chave_acesso);
