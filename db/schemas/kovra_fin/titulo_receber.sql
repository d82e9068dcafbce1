CREATE SEQUENCE kovra_fin.sq_titulo_receber START WITH 1000;
CREATE TABLE kovra_fin.titulo_receber (
  sequencial_titulo_receber      numeric(10) PRIMARY KEY,
  codigo_empresa                 numeric(6),
  numero_titulo                  varchar(40),
  parcela                        numeric(3),
  codigo_cliente                 numeric(10),
  data_emissao                   oracle.date,
  data_vencimento                oracle.date,
  valor                          numeric(15,2),
  codigo_banco                   numeric(4),
  sequencial_conta_corrente      numeric(10),
  seq_conta_correspondente       numeric(10),   -- account of a correspondent bank
  id_especie_cobranca            numeric(5),
  sequencial_nota_saida          numeric(10),
  numero_titulo_banco            varchar(30),
  data_vencimento_original       oracle.date,
  desconto                       numeric(7,4),   -- percent of the value
  data_desconto                  oracle.date,
  mora_diaria                    numeric(15,4),
  multa                          numeric(7,4),   -- percent of the value
  codigo_indice                  numeric(5),   -- price index; 1 or null: none
  codigo_empresa_local           numeric(6),
  codigo_representante           numeric(10),
  -- KOVRA_FIN: what the slips of invoiced notes read: the open (not written off)
  -- titles and whether their slip was generated or printed, and whether a company
  -- prints its slips on a laser printer.
  -- null while the title is open
  data_baixa                     oracle.date,
  -- "G" slip generated, "I" printed
  -- The trade bills printed on pre-printed continuous forms: the title's print state, its
  -- observations and price index, the installments of the payment conditions, and the
  -- rural properties of the point-of-sale sales.
  situacao                       varchar(1),
  valor_recebido                 numeric(15,2),
  situacao_duplicata             varchar(1) DEFAULT 'G',   -- G to print, I printed
  abatimento                     numeric(15,2),
  sequencial_pedido              numeric(10),
  valor_icmsst_antecipado        numeric(15,2),
  codigo_autorizacao_fornecedor  varchar(40),
  id_integracao_plugboleto       varchar(60),
  codigo_empenho                 varchar(20),
  -- 1: a title of an advance payment, which a note printed with series '1' leaves unnumbered.
  titulo_adiantamento            numeric(1) DEFAULT 0,
  sequencial_cobranca            numeric(10),
  sequencial_transportadora      numeric(10),
  sequencial_especie_titulo      numeric(5),
  codigo_tipo_baixa              numeric(5),
  sequencial_titulo_anterior     numeric(10),
  sequencial_bordero             numeric(10),
  origem                         varchar(1),   -- D P F T A M O
  justificativa                  varchar(500),
  usuario_baixa                  varchar(30),
  comissao                       numeric(15,2),
  termo_responsabilidade         numeric(1),
  usuario_reabertura             varchar(30),
  data_reabertura                oracle.date,
  data_comissao                  oracle.date,
  despesas                       numeric(15,2),
  numero_cobranca                numeric(10),
  numero_recno_dataflex          numeric(10),
  codigo_representante_baixa     numeric(10),
  sequencial_ad                  numeric(10),
  data_lucro_perda               oracle.date,
  codigo_indice_lucro_perda      numeric(5),
  valor_lucro_perda              numeric(15,2),
  id_contrato                    numeric(10),
  observacao                     varchar(1024),
  codigo_cliente_emitente        numeric(10),
  codigo_objeto_custo            numeric(10),
  banco_correspondente           numeric(4),
  nosso_numero_bcocorrespondente varchar(30),
  data_fechamento_cambio         oracle.date,
  valor_fechamento_cambio        numeric(15,4),
  valor_cambio_faturamento       numeric(15,6),
  sequencial_romaneio            numeric(10),
  manual                         numeric(1),
  codigo_cedente                 numeric(10),
  retornado_carteira_cobranc     numeric(1),
  situacao_aprovacao             varchar(1),   -- P N A R
  usuario_aprovacao              varchar(30),
  data_aprovacao                 oracle.date,
  usuario_criacao                varchar(30),
  data_criacao                   oracle.date,
  data_integracao                oracle.date,
  data_baixa_perda               oracle.date,
  tipo_remessa                   varchar(2),
  -- The slip's typed line on the title, its instruction lines and full text with the stored slip:
  -- written together with the slip.
  linha_digitavel_boleto         varchar(60),
  codigo_empresa_origem          numeric(6),
  juros                          numeric(12,2),
  juros_banco                    numeric(12,2),
  juros_cheque                   numeric(12,2),
  juros_dinheiro                 numeric(12,2)
);
CREATE INDEX titulo_receber_nota_saida ON kovra_fin.titulo_receber (sequencial_nota_saida);
