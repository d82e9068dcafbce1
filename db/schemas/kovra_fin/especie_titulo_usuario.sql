-- The species a user may give a payable title (the user as the database names it).
CREATE TABLE kovra_fin.especie_titulo_usuario (
  id_especie_titulo         numeric(5) NOT NULL,
  usuario                   varchar(30) NOT NULL,
  sequencial_especie_titulo numeric(5) GENERATED ALWAYS AS (id_especie_titulo) STORED,
  CONSTRAINT especie_titulo_usuario_pkey PRIMARY KEY (id_especie_titulo, usuario)
);
