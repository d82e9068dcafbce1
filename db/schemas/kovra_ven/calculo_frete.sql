-- A carrier's freight calculation: its price table and the expenses it pays.
CREATE SEQUENCE kovra_ven.sq_calculo_frete START WITH 22000;
CREATE TABLE kovra_ven.calculo_frete (
  id_calculo_frete            numeric(10) PRIMARY KEY,
  descricao                   varchar(60),
  id_preco_frete_destino      numeric(10) REFERENCES kovra_ven.preco_frete_destino(id_preco_frete_destino),
  id_tipo_despesa             numeric(10),
  valor_entrega               numeric(15,2),   -- delivery fee per thousand
  quantidade_entrega          numeric(6),   -- deliveries included before the fee
  utiliza_despesas_pedagio    numeric(1) DEFAULT 0,
  utiliza_despesas_seguro     numeric(1) DEFAULT 0,
  utiliza_despesas_descarga   numeric(1) DEFAULT 0,
  utiliza_despesas_adicionais numeric(1) DEFAULT 0,
  valor_pedagio               numeric(15,2),
  valor_seguro                numeric(15,2),
  valor_despesas_adicionais   numeric(15,2),
  permite_alterar_pedagio     numeric(1) DEFAULT 0,
  permite_alterar_seguro      numeric(1) DEFAULT 0,
  permite_alterar_descarga    numeric(1) DEFAULT 0,
  permite_alterar_desp_adicio numeric(1) DEFAULT 0,
  valor_descarga_tonelada     numeric(15,2),
  desconsiderar_capacidade    numeric(1) DEFAULT 0   -- 1: unloading always by gross weight
);
