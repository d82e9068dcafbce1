CREATE TABLE kovra_ven.preco_frete_faixa_kg (
  id_preco_frete_faixa_kg      numeric(10) PRIMARY KEY,
  id_preco_frete_destino_frota numeric(10) NOT NULL REFERENCES kovra_ven.preco_frete_destino_frota(id_preco_frete_destino_frota),
  peso_inicial                 numeric(15,3),
  peso_final                   numeric(15,3),
  valor                        numeric(15,4)
);
