CREATE SEQUENCE kovra_fis.sq_cte_inutilizacao;
CREATE TABLE kovra_fis.cte_inutilizacao (
  id_cte_inutilizacao numeric(10) PRIMARY KEY,
  serie               numeric(3),
  numero_inicial      numeric(9),
  numero_final        numeric(9),
  motivo              varchar(255),
  codigo_empresa      numeric(6),
  numero_protocolo    varchar(20),
  id_entidade_emit    numeric(10),
  data_criacao        oracle.date,
  usuario_criacao     varchar(30)
);
