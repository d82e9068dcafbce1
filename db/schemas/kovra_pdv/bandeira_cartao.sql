-- The SEFAZ card brand of a card operator's name: the first pattern it matches, else "99".
CREATE TABLE kovra_pdv.bandeira_cartao (
  ordem  numeric(3) PRIMARY KEY,
  padrao varchar(30) NOT NULL,
  codigo varchar(2) NOT NULL
);
