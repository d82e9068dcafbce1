-- The expenses of a CT-e trip (fuel, tolls, …), recorded outside the invoices; an expense is
-- pending until it is imported into an incoming item's distribution row.
CREATE SEQUENCE kovra_fis.sq_cte_viagem_despesa;
CREATE TABLE kovra_fis.cte_viagem_despesa (
  id_cte_viagem_despesa        numeric(10) PRIMARY KEY,
  id_cte_viagem                numeric(10) NOT NULL,
  codigo_fornecedor            numeric(10) NOT NULL,
  despesa_valor                numeric(15,2),
  quantidade                   numeric(15,4),
  id_bem                       numeric(10),
  codigo_conta_contabil        numeric(10),
  codigo_objeto_custo          numeric(10),
  id_objeto_custo_item_entrada numeric(12)
);
CREATE INDEX cte_viagem_despesa_linha ON kovra_fis.cte_viagem_despesa (id_objeto_custo_item_entrada);
CREATE INDEX cte_viagem_despesa_pendente ON kovra_fis.cte_viagem_despesa (codigo_fornecedor) WHERE (id_objeto_custo_item_entrada IS NULL);
