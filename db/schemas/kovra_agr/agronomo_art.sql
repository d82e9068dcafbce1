CREATE TABLE kovra_agr.agronomo_art (
  id_agronomo_art numeric(10) PRIMARY KEY,
  id_agronomo     numeric(10) NOT NULL,
  numero_art      numeric(12),
  encerrado       numeric(1) DEFAULT 0
);
