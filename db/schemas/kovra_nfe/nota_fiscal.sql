CREATE SEQUENCE kovra_nfe.sq_nota_fiscal START WITH 1000;
CREATE TABLE kovra_nfe.nota_fiscal (
  id_nota_fiscal                numeric(10) PRIMARY KEY,
  codigo_empresa                numeric(6),
  modelo                        varchar(2),
  serie                         numeric(3),
  numero                        numeric(9),
  chave_acesso                  varchar(44),
  situacao                      varchar(1),   -- 'A' authorised
  forma_emissao                 numeric(1),   -- 1 normal emission
  tipo_documento                numeric(1),   -- 1 outbound
  origem                        varchar(2),
  sequencial_nota               numeric(10),
  data_emissao                  oracle.date,
  data_saida_entrada            oracle.date,
  valor_total                   numeric(15,2),
  destinatario                  varchar(100),
  numero_protocolo              varchar(60),
  data_autorizacao              oracle.date,
  numero_protocolo_cancelamento varchar(20),
  data_cancelamento             oracle.date,
  placa_veiculo                 varchar(8),
  sequencial_romaneio           numeric(10),
  numero_recibo                 varchar(20),   -- What the component manager's NF-e sending writes on a note.
  usuario_transmissao           varchar(30),
  motivo_contingencia           varchar(256),
  sequencial_transportadora     numeric(10),
  sequencial_nota_saida         numeric(10),
  arquivo_nfe                   text,
  supplier_pay_data_cancelada   oracle.date,
  -- The NF-e of a note as the TX2 writer reads it, and what sending, resolving and
  -- cancelling write back.
  natureza_operacao             varchar(60),
  finalidade                    numeric(1) DEFAULT 1,
  consumidor_final              numeric(1) DEFAULT 0,
  indicador_presenca            numeric(1) DEFAULT 9,
  indicador_intermediador       numeric(1),
  codigo_numerico               varchar(8),
  id_entidade_dest              numeric(10),
  modalidade_frete              numeric(1) DEFAULT 9,
  quantidade_volumes            numeric(15),
  especie_volumes               varchar(60),
  peso_liquido                  numeric(15,3),
  peso_bruto                    numeric(15,3),
  informacoes_complementares    varchar(4000),
  informacoes_fisco             varchar(2000),
  uf_saida_pais                 varchar(2),
  local_exportacao              varchar(60),
  local_despacho                varchar(60),
  data_contingencia             oracle.date,
  id_modelo_documento_efd       numeric(10),
  categoria                     numeric(10),   -- KOVRA_MAT.CATEGORIA_NOTA_ENTRADA of an incoming note
  arquivo_tx2                   text,
  xml_cancelamento              text,
  justificativa_cancelamento    varchar(255),
  motivo_cancelamento           varchar(100),
  usuario_cancelamento          varchar(30),
  reimprime_nota                numeric(1),
  id_recepcao_produto           numeric(10),
  sequencial_pedido_destino     numeric(10),
  id_cupom                      numeric(10),
  -- What the letter and event screens read of a note, its company and its state.
  especie                       varchar(5) DEFAULT 'NFE',
  marca                         varchar(60),   -- the volumes' brand
  inscricao_subst_tributario    varchar(20),
  -- What the conference DANFE shows beyond the e-document's text: the vehicle's state, the
  -- goods' brand and each item's IPI.
  uf_placa                      varchar(2),
  forma_pgto_sefaz              varchar(2),   -- the layout's payment code ('17' PIX …)
  descricao_pagamento           varchar(60),
  tipo_devolucao                varchar(1),   -- 'V' a return of value only
  -- Who created a note and when, as the EPEC contingency list shows it.
  usuario_criacao               varchar(30),
  data_criacao                  oracle.date,
  -- Service notes through the document manager: the approximate taxes a note may carry and the
  -- rate the NFS-e conference report uses for a note without them.
  valor_aprox_tributos          numeric(15,2),
  -- 0: this company issued the document; anything else: a third party did.
  emitente                      numeric(1) DEFAULT 0,
  id_integracao_monitoramento   varchar(30)
);
