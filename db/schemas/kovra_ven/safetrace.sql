CREATE SEQUENCE kovra_ven.sq_safetrace;
CREATE TABLE kovra_ven.safetrace (
  id_safetrace        numeric(12) PRIMARY KEY,
  sequencial_romaneio numeric(10) NOT NULL UNIQUE,
  xml_remessa         text,
  data_geracao        oracle.date,
  usuario_geracao     varchar(30),
  situacao            varchar(1),   -- E stored or sent, P the last send failed
  enviado_manual      numeric(1) DEFAULT 0,
  data_envio          oracle.date,
  usuario_envio       varchar(30)
);
