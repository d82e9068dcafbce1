CREATE SEQUENCE kovra_ven.sq_motivo_devolucao_venda START WITH 100;
CREATE TABLE kovra_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda numeric(10) PRIMARY KEY,
  descricao                     varchar(100) NOT NULL,
  quebra_peso                   numeric(1) DEFAULT 0 NOT NULL,   -- 1 a weight loss
  confirmar_motivo              numeric(1) DEFAULT 0 NOT NULL,   -- 1 confirmed at the physical reception
  id_setor_ocorrencia_devolucao numeric(10) REFERENCES kovra_ven.setor_ocorrencia_devolucao(id_setor_ocorrencia_devolucao),
  ativo                         numeric(1) DEFAULT 1 NOT NULL,
  gera_entrada_estoque          numeric(1) DEFAULT 0,
  efetua_abatimento_titulo      numeric(1) DEFAULT 0,
  codigo_baixa_devolucao        numeric(10),
  deduzir_cota_venda            numeric(1) DEFAULT 0,
  gera_debito_comissao_agente   numeric(1) DEFAULT 0,
  instrucao_cobranca_com_envio  numeric(10),
  instrucao_cobranca_sem_envio  numeric(10)
);
