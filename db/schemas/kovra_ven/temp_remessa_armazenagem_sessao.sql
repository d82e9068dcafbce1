-- Oracle's session-private temporary table, as KOVRA.CLAUSULA_IN: the view of the ERP's
-- name shows the current session's rows only.
CREATE SEQUENCE kovra_ven.temp_remessa_armazenagem_sessao_ordem_seq;
CREATE TABLE kovra_ven.temp_remessa_armazenagem_sessao (
  sessao            text DEFAULT kovra.sessao_atual() NOT NULL,
  ordem             bigint DEFAULT nextval('kovra_ven.temp_remessa_armazenagem_sessao_ordem_seq'::regclass) NOT NULL,
  codigo_produto    varchar(20),
  quantidade        numeric(15,4),
  unidade           varchar(6),
  peso              numeric(15,3),
  codigo_barras     varchar(60),
  carga             varchar(20),
  sequencial_pedido varchar(20),
  linha_entrega     varchar(20)
);
ALTER SEQUENCE kovra_ven.temp_remessa_armazenagem_sessao_ordem_seq OWNED BY kovra_ven.temp_remessa_armazenagem_sessao.ordem;
CREATE INDEX temp_remessa_armazenagem_sessao_i ON kovra_ven.temp_remessa_armazenagem_sessao (sessao);
