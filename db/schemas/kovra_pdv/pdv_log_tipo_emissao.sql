CREATE SEQUENCE kovra_pdv.sq_pdv_log_tipo_emissao;
CREATE TABLE kovra_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao numeric(10) PRIMARY KEY,
  sequencial_pdv          numeric(10) NOT NULL,
  data                    timestamp,
  motivo                  varchar(256),
  tipo_emissao            varchar(2),
  usuario                 varchar(30),
  id_usuario              numeric(10),
  contingencia_forma      numeric(2)
);
