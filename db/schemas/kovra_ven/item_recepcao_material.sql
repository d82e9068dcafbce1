-- What the physical reception of an incoming invoice's composite materials reads, beyond
-- the receptions by product: materials received as such, the return batches of an
-- occurrence report, the stock adjustments by direction and adjusted item, a return
-- note's typed boxes, and the closed physical checks of a purchase order.
CREATE TABLE kovra_ven.item_recepcao_material (
  id_item_recepcao_material numeric(10) PRIMARY KEY,
  id_recepcao_produto       numeric(10) NOT NULL REFERENCES kovra_ven.recepcao_produto(id_recepcao_produto) ON DELETE CASCADE,
  codigo_material           numeric(10) NOT NULL,
  quantidade                numeric(15,4),
  peso                      numeric(15,3)
);
CREATE INDEX item_recepcao_material_recepcao ON kovra_ven.item_recepcao_material (id_recepcao_produto);
