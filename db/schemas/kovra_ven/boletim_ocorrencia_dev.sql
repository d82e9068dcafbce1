-- Orders with a return report do not count as valid exports.
CREATE TABLE kovra_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev     numeric(10) PRIMARY KEY,
  sequencial_pedido             numeric(10),
  -- The return voucher of the documents run: an occurrence report of an order whose option is
  -- 'C' gives the customer a voucher worth the return incoming note, until it is used.
  opcao                         varchar(1),
  voucher_utilizado             numeric(1) DEFAULT 0,
  sequencial_nota_entrada       numeric(10),   -- the return incoming note
  data_ocorrencia               oracle.date,
  -- A customer's return occurrence report, tied to the incoming invoice that documents it.
  data                          oracle.date,
  codigo_cliente                numeric(10),
  codigo_empresa                numeric(6),
  gera_recepcao_fisica          numeric(1) DEFAULT 0,
  -- Redeliveries: a return report of operation 'R' and the load list that delivered again
  -- (the reasons, kovra_ven.motivo_devolucao_venda, are the goods returns').
  operacao                      varchar(1),
  opcao_devolucao               varchar(1),
  sequencial_nota_saida         numeric(10),
  nota_entrada                  numeric(1) DEFAULT 0,
  situacao                      varchar(1),
  -- The return reason of a report decides whether its weight loss is accepted.
  codigo_motivo_devolucao_venda numeric(5),
  observacao                    varchar(500),
  refaturamento                 numeric(1) DEFAULT 0,
  pendente_refaturamento        numeric(1) DEFAULT 0,
  tipo_refaturamento            varchar(1)
);
CREATE INDEX boletim_ocorrencia_dev_nota ON kovra_ven.boletim_ocorrencia_dev (sequencial_nota_entrada);
