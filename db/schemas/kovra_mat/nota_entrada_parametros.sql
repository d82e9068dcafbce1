CREATE TABLE kovra_mat.nota_entrada_parametros (
  codigo_empresa               numeric(6) PRIMARY KEY,
  mascara_numero_documento     varchar(30),
  utiliza_console_divergencia  numeric(1) DEFAULT 0,
  permite_varias_ordens_compra numeric(1) DEFAULT 1,
  -- Whether the header checks a typed NF-e key against the notes the company received.
  consulta_chave_acesso_sefaz  numeric(1),
  forma_baixar_divergencia     numeric(1) DEFAULT 0
);
