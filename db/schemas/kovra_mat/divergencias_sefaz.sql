-- What the tax authority answered about an imported NF-e, for the divergence report.
CREATE TABLE kovra_mat.divergencias_sefaz (
  codigo_retorno_sefaz varchar(5) PRIMARY KEY,
  descricao_sefaz      varchar(255)
);
