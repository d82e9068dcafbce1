-- Agent commissions of titles.
CREATE TABLE kovra_fin.titulo_conta_corrente_agente (
  id_conta_corrente_agente  numeric(10) PRIMARY KEY,
  sequencial_titulo_receber numeric(10) NOT NULL,
  codigo_empresa            numeric(6),
  codigo_representante      numeric(10),
  data_criacao              oracle.date,
  data_liberacao            oracle.date,
  status                    varchar(20),
  documento                 varchar(30),
  valor_base                numeric(15,2),
  aliquota                  numeric(7,4),
  valor_comissao            numeric(15,2),
  operacao                  varchar(1)
);
