-- What an unattended CT-e import found wrong, against the import's protocol.
CREATE SEQUENCE kovra_ven.log_erro_multicte_id_log_erro_multicte_seq AS integer;
CREATE TABLE kovra_ven.log_erro_multicte (
  id_log_erro_multicte integer DEFAULT nextval('kovra_ven.log_erro_multicte_id_log_erro_multicte_seq'::regclass) PRIMARY KEY,
  protocolo_integracao varchar(60),
  mensagem             varchar(500) NOT NULL,
  data                 timestamp DEFAULT now()
);
ALTER SEQUENCE kovra_ven.log_erro_multicte_id_log_erro_multicte_seq OWNED BY kovra_ven.log_erro_multicte.id_log_erro_multicte;
