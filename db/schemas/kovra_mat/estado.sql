CREATE TABLE kovra_mat.estado (
  uf                 varchar(2) PRIMARY KEY,
  nome               varchar(60),
  codigo_regiao_uf   varchar(3),   -- region of the state: N, NE, CO, SE, S
  fuso_horario       varchar(6),   -- "-03:00"
  codigo_orgao_sefaz numeric(2)
);
