-- Physical receptions of goods, by incoming note number, series and supplier.
CREATE TABLE kovra_ven.recepcao_produto (
  id_recepcao_produto   numeric(10) PRIMARY KEY,
  codigo_empresa        numeric(6),
  nota_entrada          numeric(9),
  serie                 varchar(3),
  codigo_fornecedor     numeric(10),
  data_recepcao         oracle.date,
  tipo_recepcao         varchar(1),
  data_encerramento     oracle.date,
  sequencial_nota_saida numeric(10),
  -- Receptions are found by the note's number, series and the supplier's entity.
  numero_nota_entrada   numeric(9),
  id_entidade           numeric(10),
  tipo_documento        varchar(1),
  numero_romaneio       numeric(10),
  data_fim_processo     oracle.date,   -- Physical receptions and return batches a closing marks as processed.
  usuario_fim_processo  varchar(30)
);
