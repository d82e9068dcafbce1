-- Destination price tables. TIPO_CALCULO_FRETE 0: items per delivery sector with fleet
-- prices; 1: km bands (read through V_FRETE_DESTINO_FAIXA_KM).
CREATE SEQUENCE kovra_ven.sq_preco_frete_destino START WITH 22000;
CREATE TABLE kovra_ven.preco_frete_destino (
  id_preco_frete_destino numeric(10) PRIMARY KEY,
  descricao              varchar(60),
  tipo_calculo_frete     numeric(1) DEFAULT 0
);
