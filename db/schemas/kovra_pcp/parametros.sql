-- Made-to-order production of a company.
CREATE TABLE kovra_pcp.parametros (
  codigo_empresa               numeric(6) PRIMARY KEY,
  utiliza_producao_encomenda   numeric(1) DEFAULT 0,
  utiliza_data_base_inventario numeric(1) DEFAULT 0
);
