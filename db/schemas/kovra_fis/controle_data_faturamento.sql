-- Billing dates a company opened ('A') and closed ('F'); 'P' pending.
CREATE SEQUENCE kovra_fis.sq_controle_data_faturamento;
CREATE TABLE kovra_fis.controle_data_faturamento (
  codigo_empresa               numeric(6) NOT NULL,
  data_faturamento             oracle.date NOT NULL,
  situacao                     varchar(1),
  id_controle_data_faturamento numeric(10),
  usuario_abertura             varchar(30),
  data_abertura                oracle.date,
  usuario_fechamento           varchar(30),
  data_fechamento              oracle.date,
  CONSTRAINT controle_data_faturamento_pkey PRIMARY KEY (codigo_empresa, data_faturamento)
);
