-- CT-e orders: freight bought from a carrier (the issuer) and drawn on by its CT-e.
-- 'P' pending, 'A' partly used, 'F' closed, 'C' cancelled.
CREATE TABLE kovra_fis.cte_pedido (
  id_cte_pedido   numeric(10) PRIMARY KEY,
  codigo_empresa  numeric(6),
  data_emissao    oracle.date,
  id_remetente    numeric(10),
  id_emitente     numeric(10),
  situacao        varchar(1),
  valor_pedido    numeric(15,2) DEFAULT 0,
  valor_utilizado numeric(15,2) DEFAULT 0
);
