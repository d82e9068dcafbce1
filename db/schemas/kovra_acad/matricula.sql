CREATE TABLE kovra_acad.matricula (
  id_matricula          numeric(10) PRIMARY KEY,
  id_serie              numeric(10) NOT NULL,
  id_pessoa_contratante numeric(10),
  ano                   numeric(4),
  situacao              varchar(20)
);
