CREATE TABLE kovra_fis.tipo_retencao_irrf (
  id_tipo_retencao_irrf numeric(10) PRIMARY KEY,
  codigo_retencao       numeric(6) NOT NULL,
  descricao             varchar(200)
);
