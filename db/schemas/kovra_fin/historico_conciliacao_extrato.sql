CREATE TABLE kovra_fin.historico_conciliacao_extrato (
  id_histor_conciliacao_extrato numeric(10) PRIMARY KEY,
  codigo_banco                  numeric(4) NOT NULL REFERENCES kovra_fin.banco(codigo_banco),
  historico_correspondente      varchar(100) NOT NULL,
  codigo_historico_bancario     numeric(5) REFERENCES kovra_fin.historico_bancario(codigo_historico_bancario),
  codigo_historico_bancario_deb numeric(5),
  atualiza_extrato              numeric(1) DEFAULT 1,
  forma_busca_hist_bancario     numeric(1) DEFAULT 0,   -- 0 the exact text, 1 a text that begins so
  CONSTRAINT historico_conciliacao_extrato_codigo_historico_bancario_de_fkey FOREIGN KEY (codigo_historico_bancario_deb) REFERENCES kovra_fin.historico_bancario(codigo_historico_bancario)
);
