-- Natures of a load, with the accounts and cost objects they fix on a bill's titles.
CREATE TABLE kovra_pec.natureza_carga (
  id_natureza_carga      numeric(10) PRIMARY KEY,
  descricao              varchar(60),
  situacao               varchar(1) DEFAULT 'A',
  inclui_titulo_pagar    numeric(1) DEFAULT 0,
  codigo_empenho_pagar   varchar(20),
  codigo_empenho_receber varchar(20),
  objeto_custo_pagar     numeric(10),
  objeto_custo_receber   numeric(10)
);
