-- Freight prices of the customers' cities: the plant of "MS" charges 12 % ICMS on the CIF
-- freight to São Paulo; the Cuiabá branch's FOB freight there is priced for its notes.
INSERT INTO kovra_ven.frete_cidade (codigo_empresa, cidade, uf, tipo_frete, frete, aliquota_icms) VALUES
  (33, 'SAO PAULO', 'SP', 1, 150.00, 12.0000),
  (2, 'SAO PAULO', 'SP', 1, 0.35, 12.0000);
