-- The users a restricted category is open to.
CREATE TABLE kovra_mat.categoria_entrada_usuario (
  sequencial_categoria_entrada numeric(10) NOT NULL,
  username                     varchar(30) NOT NULL,
  CONSTRAINT categoria_entrada_usuario_pkey PRIMARY KEY (sequencial_categoria_entrada, username)
);
