-- Prescription numbers run per company (the company of the prescription's note).
CREATE SEQUENCE kovra_agr.sq_emissao_receituario START WITH 1000;
CREATE TABLE kovra_agr.emissao_receituario (
  id_emissao_receituario numeric(10) PRIMARY KEY,
  codigo_empresa         numeric(6),
  numero_receita         numeric(10),
  id_receituario         numeric(10) NOT NULL,
  id_item_saida_produto  numeric(12) NOT NULL,
  id_agronomo_art        numeric(10),
  data_emissao           oracle.date,
  CONSTRAINT emissao_receituario_codigo_empresa_numero_receita_key UNIQUE (codigo_empresa, numero_receita)
);
CREATE INDEX emissao_receituario_item ON kovra_agr.emissao_receituario (id_item_saida_produto);
