CREATE SEQUENCE kovra_ven.sq_item_multicte;
CREATE TABLE kovra_ven.item_multicte (
  id_item_multicte           numeric(10) PRIMARY KEY,
  cte_chave_acesso           varchar(44),
  -- The CT-e the transport-management integration brought back for the company's loads, and its
  -- complementary CT-e; the freight side writes them, the incoming invoices write only the log.
  sequencial_romaneio        numeric(10),
  sequencial_pedido          numeric(10),
  integrado                  numeric(1) DEFAULT 0,
  protocolo_integracao       numeric(12),
  protocolo_integracao_carga numeric(12),
  token_nf                   varchar(100),
  cte_numero                 numeric(9),
  cte_serie                  varchar(3),
  cte_data_emissao           timestamp,
  cte_situacao               varchar(1),
  cte_xml                    text,
  cte_pdf                    bytea,
  cte_log_erros              text,
  cte_finalizado             numeric(1) DEFAULT 0
);
CREATE INDEX item_multicte_chave ON kovra_ven.item_multicte (cte_chave_acesso);
CREATE INDEX item_multicte_protocolo ON kovra_ven.item_multicte (protocolo_integracao);
CREATE INDEX item_multicte_romaneio ON kovra_ven.item_multicte (sequencial_romaneio, sequencial_pedido);
