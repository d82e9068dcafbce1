-- Receipts of titles: bank movements, post-dated cheques, invoice receipts.
CREATE TABLE kovra_fin.tipo_baixa (
  codigo_tipo_baixa         numeric(5) PRIMARY KEY,
  descricao                 varchar(60),
  tipo                      varchar(2),
  gerar_estorno_comissao    numeric(1),
  -- Settlement types: what they are for, their default account and bank history.
  receber                   numeric(1) DEFAULT 1,
  sequencial_conta_corrente numeric(10),
  permite_alterar_conta     numeric(1) DEFAULT 1,
  codigo_historico_bancario numeric(5),
  permite_alterar_historico numeric(1) DEFAULT 1
);
