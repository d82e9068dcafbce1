-- Goods returns: the reasons and their sectors, the return of an order with its payable and
-- re-invoicing links, what a return wrote on the returned order's items, the distribution
-- an order may have been grouped into, and the finance parameters that preset a return's
-- collection instruction.
CREATE TABLE kovra_ven.setor_ocorrencia_devolucao (
  id_setor_ocorrencia_devolucao numeric(10) PRIMARY KEY,
  descricao                     varchar(60) NOT NULL
);
