CREATE SEQUENCE kovra_nfe.sq_nota_fiscal_eventos;
CREATE TABLE kovra_nfe.nota_fiscal_eventos (
  id_nota_fiscal_eventos numeric(12) PRIMARY KEY,
  id_nota_fiscal         numeric(10) NOT NULL,
  handle_edoc            numeric(15),
  data_hora              timestamp,
  tipo                   varchar(60),
  protocolo              varchar(20),
  situacao               varchar(10),
  motivo                 varchar(255),
  xml                    bytea,
  CONSTRAINT nota_fiscal_eventos_handle UNIQUE (id_nota_fiscal, handle_edoc),
  CONSTRAINT nota_fiscal_eventos_protocolo UNIQUE (id_nota_fiscal, protocolo)
);
