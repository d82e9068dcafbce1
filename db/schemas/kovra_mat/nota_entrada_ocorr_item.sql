CREATE TABLE kovra_mat.nota_entrada_ocorr_item (
  id_nota_entrada_ocorr_item   numeric(10) PRIMARY KEY,
  id_nota_entrada_divergencia  numeric(10) NOT NULL REFERENCES kovra_mat.nota_entrada_divergencia(id_nota_entrada_divergencia) ON DELETE CASCADE,
  id_nota_entrada_ocorrencia   numeric(10) NOT NULL REFERENCES kovra_mat.nota_entrada_ocorrencia(id_nota_entrada_ocorrencia),
  tipo_divergencia             varchar(2),
  situacao                     varchar(1) DEFAULT 'P',   -- P, N awaiting approval, A approved, R refused
  id_ocorrencias_compras       numeric(10) REFERENCES kovra_mat.ocorrencias_compras(id_ocorrencias_compras),
  justificativa                varchar(500),
  necessita_devolucao_integral numeric(1) DEFAULT 0,
  necessita_ajustes            numeric(1) DEFAULT 0,
  necessita_complemento        numeric(1) DEFAULT 0,
  necessita_devolucao_parcial  numeric(1) DEFAULT 0,
  aceita_entrega_parcial       numeric(1) DEFAULT 0
);
