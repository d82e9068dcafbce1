-- Price tables of the orders; an index other than 1 values the titles at a base date.
CREATE TABLE kovra_ven.tabela_preco (
  sequencial_tabela_preco  numeric(10) PRIMARY KEY,
  descricao                varchar(60),
  codigo_indice            numeric(3) DEFAULT 1,
  -- How a price table negotiates quantities: 'P' by pieces; with a varying unit sold the
  -- order is a mix order.
  tipo_qtde_negociada      varchar(1),
  variacao_unidade_vendida numeric(1) DEFAULT 0,
  -- Price tables: their number, how they list payment conditions (CA per table, CO per item
  -- price, UN any), their company and cancellation.
  numero_tabela            numeric(10),
  tipo_preco               varchar(2) DEFAULT 'UN',
  codigo_empresa           numeric(6),
  cancelado                numeric(1) DEFAULT 0,
  id_tipo_tabela           numeric(10),
  tabela_preco_base        numeric(10)   -- the table whose prices are the floor
);
