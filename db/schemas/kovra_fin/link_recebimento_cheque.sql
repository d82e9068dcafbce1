CREATE SEQUENCE kovra_fin.sq_link_recebimento_cheque;
CREATE TABLE kovra_fin.link_recebimento_cheque (
  id_link_recebimento_cheque   numeric(10) DEFAULT nextval('kovra_fin.sq_link_recebimento_cheque'::regclass),
  id_recebimento_titulo_cheque numeric(10) NOT NULL,
  sequencial_cheque_pre        numeric(10) NOT NULL,
  CONSTRAINT link_recebimento_cheque_pkey PRIMARY KEY (id_recebimento_titulo_cheque, sequencial_cheque_pre)
);
