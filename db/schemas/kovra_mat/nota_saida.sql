CREATE SEQUENCE kovra_mat.sq_nota_saida START WITH 1000;
CREATE TABLE kovra_mat.nota_saida (
  sequencial_nota_saida         numeric(10) PRIMARY KEY,
  codigo_empresa                numeric(6),
  nota_saida                    numeric(9),
  serie                         varchar(3),
  data_emissao                  oracle.date,
  codigo_cliente                numeric(10),
  id_nota_fiscal                numeric(10),   -- KOVRA_NFE.NOTA_FISCAL
  sequencial_romaneio           numeric(10),
  desconto                      numeric(15,2),
  situacao                      varchar(1) DEFAULT 'A',   -- 'C' cancelled
  origem                        varchar(1) DEFAULT 'A',   -- 'A' invoicing run, 'M' stand-alone
  data_saida                    oracle.date,
  sequencial_pedido             numeric(10),
  valor_total                   numeric(15,2),
  usuario_criacao               varchar(30),
  data_criacao                  oracle.date,
  sequencial_pedido_faturado    numeric(10),   -- An early note is tied to the order it invoiced in advance.
  marca                         varchar(60),
  sequencial_transportadora     numeric(10),
  uf_dest                       varchar(2),
  desconto_valor                numeric(15,2),
  valor_ipi                     numeric(15,2),
  despesas_acessorias           numeric(15,2),
  codigo_fornecedor             numeric(10),
  id_especie_cobranca           numeric(5),   -- The note's own collection species, read when its order names none.
  codigo_atividade_servico      varchar(20),
  sequencial_condicao_pagamento numeric(6),   -- KOVRA_VEN.CONDICAO_PAGAMENTO
  -- What the invoiced-notes browser and its print contract read beyond the invoicing run.
  especie                       varchar(5),
  sequencial_categoria_pedido   numeric(6),
  total_produtos                numeric(15,2),
  quantidade_volumes            numeric(9),
  especie_volumes               varchar(30),
  peso_liquido                  numeric(15,3),
  peso_bruto                    numeric(15,3),
  tipo_frete                    varchar(1),
  frete                         numeric(15,2),
  aliquota_frete                numeric(7,4),
  observacoes                   varchar(4000),
  observacoes_corpo             varchar(4000),
  observacoes_livros_fiscais    varchar(40),
  selo_fiscal                   varchar(20),
  selo_fiscal_numero            varchar(7),
  selo_fiscal_digito            varchar(1),
  selo_fiscal_serie             varchar(3),
  sequencial_lancamento         numeric(10),
  observacao_manual_livro       varchar(4000),
  prorrogacao_vencimento        numeric(3),
  sequencial_tipo_transferencia numeric(10),
  numero_livros                 numeric(5),
  codigo_empresa_origem         numeric(4),
  sequencial_display            numeric(10),
  data_cancelamento             timestamp,
  usuario_cancelamento          varchar(30),
  placa_veiculo                 varchar(8),
  uf_placa                      varchar(2),
  uf                            varchar(2),
  nota_manual                   numeric(1),
  bloqueia_integracao           numeric(1),
  numero_complemento            numeric(10),
  chave_acesso_nfe              varchar(44),
  codigo_indice                 numeric(6),
  id_nota_fiscal_referencia     numeric(10),
  sequencial_pdv                numeric(10),
  numero_cupom_fiscal           numeric(10),
  data_emissao_cupom_fiscal     timestamp,
  id_propriedade                numeric(10),
  observacoes_adicionais        varchar(2000),
  nfe_gerada                    numeric(3),   -- times its electronic data were generated
  valor_icms_frete              numeric(15,2),
  id_propriedade_rural          numeric(10),
  numero_canhoto                varchar(20),
  id_pesagem                    numeric(10),
  finalidade_emissao            varchar(1),
  sequencial_porto              numeric(10),
  id_cupom                      numeric(10),
  valor_icms_st                 numeric(15,2),
  vicmsmonoreten                numeric(15,2),   -- the single-phase ICMS subject to retention of its items
  -- The point of sale a note was issued at, beside its PDV (the relief's base reads either).
  sequencial_ponto_venda        numeric(10)
);
CREATE INDEX nota_saida_nota_fiscal ON kovra_mat.nota_saida (id_nota_fiscal);
CREATE INDEX nota_saida_pedido ON kovra_mat.nota_saida (sequencial_pedido);
CREATE INDEX nota_saida_romaneio ON kovra_mat.nota_saida (sequencial_romaneio);
