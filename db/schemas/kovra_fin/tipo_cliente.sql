-- The customer's line of business, printed by some forms.
CREATE TABLE kovra_fin.tipo_cliente (
  sequencial_tipo_cliente numeric(6) PRIMARY KEY,
  descricao               varchar(60) NOT NULL,
  id_integracao_ravex     varchar(30)
);
