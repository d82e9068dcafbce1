-- Service components of the value charged (freight by weight, tolls …).
CREATE TABLE kovra_fis.cte_componente (
  id_cte_componente numeric(10) PRIMARY KEY,
  id_cte            numeric(10) NOT NULL REFERENCES kovra_fis.cte(id_cte) ON DELETE CASCADE,
  codigo_material   numeric(10),
  valor             numeric(15,2)
);
