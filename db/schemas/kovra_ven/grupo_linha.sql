-- Product lines, each of a group of lines.
CREATE TABLE kovra_ven.grupo_linha (
  id_grupo_linha numeric(10) PRIMARY KEY,
  descricao      varchar(60) NOT NULL
);
