-- A product certified as several parts: each with its description, a quantity factor and
-- a share of the weight in percent (0: the product's own).
CREATE TABLE kovra_ven.composicao_certificado (
  sequencial_produto numeric(10) NOT NULL REFERENCES kovra_ven.produto(sequencial_produto),
  item               numeric(3) NOT NULL,
  descricao          varchar(100) NOT NULL,
  quantidade         numeric(15,4) DEFAULT 0,
  percentual         numeric(7,4) DEFAULT 0,
  CONSTRAINT composicao_certificado_pkey PRIMARY KEY (sequencial_produto, item)
);
