CREATE TABLE kovra_fis.apuracao_pis_cofins (
  id_apuracao_pis_cofins numeric(10) PRIMARY KEY,
  codigo_empresa         numeric(6) NOT NULL,
  data_inicial           oracle.date NOT NULL,
  data_final             oracle.date NOT NULL,
  data_fechamento        oracle.date
);
