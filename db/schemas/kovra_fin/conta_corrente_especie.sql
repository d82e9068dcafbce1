-- A charge type of kind 'CO' (bank slip) needs its bank account per charge type.
CREATE TABLE kovra_fin.conta_corrente_especie (
  id_especie_cobranca       numeric(5) NOT NULL,
  sequencial_conta_corrente numeric(10) NOT NULL,
  CONSTRAINT conta_corrente_especie_pkey PRIMARY KEY (id_especie_cobranca, sequencial_conta_corrente)
);
