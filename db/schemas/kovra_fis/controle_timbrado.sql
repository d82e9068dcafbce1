-- Paraguayan fiscal stamps ("timbrado") of suppliers' documents.
CREATE TABLE kovra_fis.controle_timbrado (
  id_controle_timbrado numeric(10) PRIMARY KEY,
  numero_timbrado      varchar(20) NOT NULL,
  codigo_fornecedor    numeric(10),
  data_validade        oracle.date
);
