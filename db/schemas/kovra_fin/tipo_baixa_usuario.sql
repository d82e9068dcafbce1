-- Who may use a settlement type, and with which bank accounts: a type without rows is open
-- to every user, or to every account.
CREATE TABLE kovra_fin.tipo_baixa_usuario (
  codigo_tipo_baixa numeric(5) NOT NULL,
  username          varchar(30) NOT NULL,
  CONSTRAINT tipo_baixa_usuario_pkey PRIMARY KEY (codigo_tipo_baixa, username)
);
