-- TIPO 'R': above the capacity the real (gross) weight counts; 'C': the fleet's capacity.
CREATE TABLE kovra_ven.preco_frete_faixa_km (
  id_preco_frete_faixa_km      numeric(10) PRIMARY KEY,
  id_preco_frete_destino_frota numeric(10) NOT NULL REFERENCES kovra_ven.preco_frete_destino_frota(id_preco_frete_destino_frota),
  faixa_km_inicial             numeric(15,2),
  faixa_km_final               numeric(15,2),
  fator                        numeric(15,4),
  tipo                         varchar(1),
  valor_bonus_km               numeric(15,4),
  valor_bonus_km_peso          numeric(15,4),
  valor_tarifa                 numeric(15,2),
  valor_km                     numeric(15,4)
);
