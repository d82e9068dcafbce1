-- Authority bands: "V" bounds the reduction in money, anything else in percent of the price.
CREATE TABLE kovra_ven.faixa_liberacao_preco (
  id_faixa_liberacao_preco numeric(10) PRIMARY KEY,
  percentual_minimo        numeric(15,4),
  percentual_maximo        numeric(15,4),
  tipo_faixa               varchar(1)
);
