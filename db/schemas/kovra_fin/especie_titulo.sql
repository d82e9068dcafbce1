-- Title species, and what a collection kind gives the titles made with it.
CREATE TABLE kovra_fin.especie_titulo (
  sequencial_especie_titulo      numeric(5) PRIMARY KEY,
  codigo_especie                 varchar(5),
  descricao                      varchar(60),
  remessa_bancaria               numeric(1) DEFAULT 0,
  necessita_aprovacao            numeric(1) DEFAULT 0,
  obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0
);
