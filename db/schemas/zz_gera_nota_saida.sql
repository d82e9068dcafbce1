-- Hand-made outbound notes of a load list: the customer checks made before a note is
-- generated, the customers a representative serves, and the company's choices for it.

-- Blocking history of a customer: the latest entry ('B' blocked, 'D' released) rules.
CREATE TABLE IF NOT EXISTS kovra_fin.historico_bloqueio_cliente (
  id_historico_bloqueio numeric(10) PRIMARY KEY,
  codigo_cliente        numeric(10) NOT NULL,
  data                  oracle.date,
  tipo                  varchar(1)
);
CREATE INDEX IF NOT EXISTS historico_bloqueio_cliente_cliente ON kovra_fin.historico_bloqueio_cliente (codigo_cliente);

-- Files attached to a customer; a registry check names its order in characters 39 to 46
-- of the observation.
CREATE TABLE IF NOT EXISTS kovra_fin.anexo_cliente (
  id_anexo_cliente numeric(10) PRIMARY KEY,
  codigo_cliente   numeric(10) NOT NULL,
  observacao       varchar(400)
);
CREATE INDEX IF NOT EXISTS anexo_cliente_cliente ON kovra_fin.anexo_cliente (codigo_cliente);

CREATE TABLE IF NOT EXISTS kovra_fin.cliente_representante (
  codigo_cliente       numeric(10) NOT NULL,
  codigo_representante numeric(10) NOT NULL,
  PRIMARY KEY (codigo_cliente, codigo_representante)
);

ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS consulta_sintegra_zirevevi numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS especie                    varchar(3);

-- Orders as the screens read them.
CREATE OR REPLACE VIEW kovra_ven.v_pedido AS SELECT p.* FROM kovra_ven.pedido p;

ALTER TABLE kovra_mat.nota_saida
  ADD COLUMN IF NOT EXISTS marca                     varchar(60),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10);
