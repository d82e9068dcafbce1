CREATE SEQUENCE kovra_nfe.sq_nota_fiscal_cce;
CREATE TABLE kovra_nfe.nota_fiscal_cce (
  id_nota_fiscal_cce   numeric(10) PRIMARY KEY,
  id_nota_fiscal       numeric(10) NOT NULL,
  texto_correcao       varchar(1000),
  sequencial_evento    numeric(3),
  data_registro_evento timestamp,
  xml                  text,
  numero_protocolo     varchar(20),
  data_criacao         timestamp DEFAULT oracle.sysdate(),
  usuario_criacao      varchar(30) DEFAULT upper((SESSION_USER)::text),
  data_ultimo_email    timestamp,
  usuario_ultimo_email varchar(30),
  CONSTRAINT nota_fiscal_cce_sequencia UNIQUE (id_nota_fiscal, sequencial_evento)
);
CREATE INDEX nota_fiscal_cce_nota ON kovra_nfe.nota_fiscal_cce (id_nota_fiscal);
