CREATE SEQUENCE kovra_mat.sq_inutilizacao_nfe;
CREATE TABLE kovra_mat.inutilizacao_nfe (
  id_inutilizacao_nfe numeric(10) PRIMARY KEY,
  serie               numeric(3),
  numero_inicial      numeric(9),
  numero_final        numeric(9),
  motivo              varchar(255),
  codigo_empresa      numeric(6),
  numero_protocolo    varchar(20),
  indicador_operacao  numeric(1),   -- 0 incoming, 1 outgoing
  data_criacao        oracle.date,
  usuario_criacao     varchar(30),
  xml                 text,   -- the authority's reply, component back end only
  sequencial_pedido   numeric(10)   -- A note number reserved for an order: one order per number of a series.
);
CREATE UNIQUE INDEX inutilizacao_nfe_reservada ON kovra_mat.inutilizacao_nfe (serie, numero_inicial) WHERE (sequencial_pedido IS NOT NULL);
