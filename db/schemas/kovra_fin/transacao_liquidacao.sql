-- The settlement transactions through which a receivable paid a payable (a compensation).
CREATE TABLE kovra_fin.transacao_liquidacao (
  id_transacao_liquidacao numeric(10) PRIMARY KEY,
  data                    oracle.date
);
