CREATE SEQUENCE kovra_fis.sq_cte_viagem_pedido START WITH 25900;
CREATE TABLE kovra_fis.cte_viagem_pedido (
  id_cte_viagem_pedido       numeric(10) PRIMARY KEY,
  id_cte_viagem              numeric(10) NOT NULL REFERENCES kovra_fis.cte_viagem(id_cte_viagem),
  sequencial_pedido          numeric(10),
  id_cte                     numeric(10),
  emissor_doc_anterior_papel numeric(1),
  registro_ciot              varchar(12),
  valor_seguro_carta_frete   numeric(15,2),
  valor_pedagio_carta_frete  numeric(15,2),
  valor_inss                 numeric(15,2),
  valor_sest_senat           numeric(15,2),
  valor_irrf                 numeric(15,2)
);
