CREATE TABLE kovra_ven.multicte_complementar (
  id_multicte_complementar numeric(10) PRIMARY KEY,
  integrado                numeric(1) DEFAULT 0,
  protocolo_integracao     numeric(12),
  cte_numero               numeric(9),
  cte_serie                varchar(3),
  cte_chave_acesso         varchar(44) NOT NULL,
  cte_data_emissao         timestamp,
  cte_situacao             varchar(1),
  cte_xml                  text,
  cte_log_erros            text,
  cte_finalizado           numeric(1) DEFAULT 0
);
CREATE INDEX multicte_complementar_chave ON kovra_ven.multicte_complementar (cte_chave_acesso);
CREATE INDEX multicte_complementar_protocolo ON kovra_ven.multicte_complementar (protocolo_integracao);
