CREATE SEQUENCE kovra_ven.sq_romaneio_multicte;
CREATE TABLE kovra_ven.romaneio_multicte (
  id_romaneio_multicte         numeric(10) PRIMARY KEY,
  sequencial_romaneio          numeric(10) NOT NULL,
  protocolo_integracao         numeric(12),
  situacao_carga_multicte      varchar(30),   -- the name of the service's situation value
  mdfe_numero                  numeric(9),
  mdfe_serie                   varchar(3),
  mdfe_chave_acesso            varchar(44),
  mdfe_data_emissao            oracle.date,
  mdfe_situacao                varchar(1),
  mdfe_pdf                     bytea,
  situacao_cancelamento        varchar(1),   -- E requested, R refused, C cancelled (history)
  data_cancelamento            oracle.date,
  usuario_cancelamento         varchar(100),
  motivo_cancelamento          varchar(1000),
  motivo_rejeicao_cancelamento varchar(1000)
);
CREATE INDEX romaneio_multicte_protocolo ON kovra_ven.romaneio_multicte (protocolo_integracao);
CREATE INDEX romaneio_multicte_romaneio ON kovra_ven.romaneio_multicte (sequencial_romaneio);
