CREATE TABLE kovra_mat.ordem_compra (
  ano_ordem_compra    numeric(4) NOT NULL,
  numero_ordem_compra numeric(10) NOT NULL,
  numero_ordem        varchar(20) NOT NULL,   -- the document number the clerk knows
  codigo_empresa      numeric(6),
  codigo_fornecedor   numeric(10),
  data_emissao        oracle.date,
  previsao_entrega    oracle.date,
  id_integracao       varchar(30),
  valor_total         numeric(15,2),
  codigo_indice       numeric(5),
  enviada             numeric(1) DEFAULT 0,
  aprovado            varchar(1) DEFAULT 'N',
  data_baixa          oracle.date,   -- closed by hand
  valor_descontos     numeric(15,2),
  valor_acrescimos    numeric(15,2),
  ipi                 numeric(15,2),
  frete               numeric(15,2),
  codigo_empenho      numeric(10),
  ano_processo        numeric(4),
  numero_processo     numeric(10),
  forma_pagamento     varchar(100),   -- the order's own terms, without a quotation
  -- A direct purchase order carries its items' cost split itself (its cost rows); any other order's
  -- items take theirs from the purchase requests behind them.
  direta              numeric(1) DEFAULT 0,
  CONSTRAINT ordem_compra_pkey PRIMARY KEY (ano_ordem_compra, numero_ordem_compra)
);
