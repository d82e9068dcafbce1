CREATE TABLE kovra_fis.cte_carga (
  id_cte_carga numeric(10) PRIMARY KEY,
  id_cte       numeric(10) NOT NULL REFERENCES kovra_fis.cte(id_cte) ON DELETE CASCADE,
  unidade      varchar(2),   -- 00 M3, 01 KG, 02 TON, 03 UNIDADE, 04 LITROS, 05 MMBTU
  tipo_medida  varchar(20),
  quantidade   numeric(15,4)
);
