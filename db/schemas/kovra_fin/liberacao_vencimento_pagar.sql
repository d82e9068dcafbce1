-- Releases of short due dates of payable titles, read by PKG_TITULO_PAGAR.
CREATE TABLE kovra_fin.liberacao_vencimento_pagar (
  codigo_empresa    numeric(6) NOT NULL,
  codigo_fornecedor numeric(10) NOT NULL,
  numero_titulo     varchar(20) NOT NULL,
  data_vencimento   oracle.date NOT NULL,
  usuario_liberado  varchar(30) NOT NULL,   -- the user the release was given to
  data_liberacao    oracle.date,
  CONSTRAINT liberacao_vencimento_pagar_pkey PRIMARY KEY (codigo_empresa, codigo_fornecedor, numero_titulo, data_vencimento, usuario_liberado)
);
