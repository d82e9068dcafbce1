-- Supplier advances reimbursed by receivable titles.
CREATE TABLE kovra_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor numeric(10) PRIMARY KEY,
  data_criacao               oracle.date,
  valor_adiantamento         numeric(15,2),
  valor_pago                 numeric(15,2),   -- compensated through its payable title
  ano_ordem_compra           numeric(4),   -- The purchase order an advance was paid for.
  numero_ordem_compra        numeric(10)
);
