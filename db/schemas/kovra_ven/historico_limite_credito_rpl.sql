-- Credit figures replicated from the other companies, newest last.
CREATE SEQUENCE kovra_ven.sq_historico_limite_credito_rpl;
CREATE TABLE kovra_ven.historico_limite_credito_rpl (
  id_historico_limite_credito    numeric(12) PRIMARY KEY,
  codigo_cliente                 numeric(10) NOT NULL,
  data_atualizacao               oracle.date,
  valor_credito_total            numeric(15,2),
  valor_debito_financeiro        numeric(15,2),
  valor_debito_pedidos_pendentes numeric(15,2),
  valor_debito_total             numeric(15,2),
  valor_disponivel               numeric(15,2),
  observacao_atualizacao         varchar(200),
  situacao_atualizacao           numeric(1)
);
