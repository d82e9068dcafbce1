CREATE SEQUENCE kovra_ven.sq_distribuicao_zirevevi_item;
CREATE TABLE kovra_ven.distribuicao_zirevevi_item (
  id_distribuicao_zirevevi_item numeric(10) PRIMARY KEY,
  id_distribuicao_zirevevi      numeric(10) NOT NULL REFERENCES kovra_ven.distribuicao_zirevevi(id_distribuicao_zirevevi) ON DELETE CASCADE,
  sequencial_produto            numeric(10),
  quantidade                    numeric(15,4),
  valor_unitario                numeric(15,4),
  peso_zirevevi                 numeric(15,3)
);
