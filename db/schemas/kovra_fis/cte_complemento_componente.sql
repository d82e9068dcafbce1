CREATE TABLE kovra_fis.cte_complemento_componente (
  id_cte_complemento numeric(10) NOT NULL REFERENCES kovra_fis.cte_complemento(id_cte_complemento) ON DELETE CASCADE,
  codigo_material    numeric(10),
  valor              numeric(15,2)
);
