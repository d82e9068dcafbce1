-- What the incoming-invoice package was asked to do, for the checks of its callers.
CREATE SEQUENCE kovra_mat.pkg_nota_entrada_chamada_id_chamada_seq AS integer;
CREATE TABLE kovra_mat.pkg_nota_entrada_chamada (
  id_chamada integer DEFAULT nextval('kovra_mat.pkg_nota_entrada_chamada_id_chamada_seq'::regclass) PRIMARY KEY,
  rotina     varchar(40) NOT NULL,
  argumento  numeric,
  usuario    varchar(30) DEFAULT CURRENT_USER
);
ALTER SEQUENCE kovra_mat.pkg_nota_entrada_chamada_id_chamada_seq OWNED BY kovra_mat.pkg_nota_entrada_chamada.id_chamada;
