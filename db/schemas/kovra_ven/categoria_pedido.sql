CREATE TABLE kovra_ven.categoria_pedido (
  sequencial_categoria_pedido    numeric(10) PRIMARY KEY,
  descricao                      varchar(100),
  ativa                          numeric(1) DEFAULT 1,
  soma_ipi_base_icms             numeric(1) DEFAULT 0,   -- 1: sales for use and consumption
  gera_consistencia_entrada      numeric(1) DEFAULT 0,
  obriga_conferencia_pesagem     numeric(1) DEFAULT 0,
  gera_doc_sem_validade_fiscal   numeric(1) DEFAULT 0,
  consulta_sit_cliente_sefaz     numeric(1) DEFAULT 0,
  gerar_nota_remessa             numeric(1) DEFAULT 0,
  valida_suframa                 numeric(1) DEFAULT 0,
  codigo_objeto_custo            numeric(10),
  cnpj_intermediador             varchar(14),
  identificacao_perfil           varchar(60),
  nota_complemento               numeric(1),
  calcula_icms_sobre_frete       numeric(1),
  categoria_serosa               numeric(1),
  -- The sources of a note's additional information: sales to public bodies, the ICMS groups'
  -- observations, the cattle purchases' ICMS group, producer notes and settlement payments.
  venda_orgao_publico            numeric(1),
  frete_valor_fixo               numeric(1) DEFAULT 0,
  -- 'A': the notes of the category are due on presentation ("C/APRES.").
  vencimento_nota                varchar(1),
  operacao                       varchar(1),   -- 'R' shipments without sale, 'B' ...
  serie                          varchar(3),
  especie                        varchar(5),
  gera_estorno_deb_ind_devolucao numeric(1),
  id_modelo_documento_efd        numeric(10),
  -- Notes printed on pre-printed paper: the layout of each order category.
  id_layout_nota_fiscal          numeric(10),
  tolerancia                     numeric(7,2) DEFAULT 0,   -- percent over the credit limit
  bloqueio_por_limite            numeric(1) DEFAULT 0,
  necessita_aprovacao            numeric(1) DEFAULT 0,
  sub_operacao                   varchar(10),
  venda_exportacao_indireta      numeric(1) DEFAULT 0,
  -- Load-list detail, shipment on behalf of the acquirer: the access key of the acquirer's
  -- sale note per order, the remittance note's link to it and the shipment's closing.
  exigir_chave_adiquirente_roman numeric(1) DEFAULT 0,
  venda_exportacao_lote          numeric(1) DEFAULT 0,
  permite_nota_avulsa            numeric(1) DEFAULT 0,
  permissao_empresa              numeric(1) DEFAULT 0,
  nfe_transmitida_fora_sistema   numeric(1) DEFAULT 0,
  nota_servico_eletronica        numeric(1) DEFAULT 0,
  nfe_produtor_rural             numeric(1) DEFAULT 0,
  nota_transferencia_icms        numeric(1) DEFAULT 0,
  obrigatorio_titulo_receber     numeric(1) DEFAULT 0,
  cupom_fiscal_referenciado      numeric(1) DEFAULT 0,
  informar_ref_nfe               numeric(1) DEFAULT 0,
  informar_os_terceiro           numeric(1) DEFAULT 0,
  utiliza_serie_especifica       numeric(1) DEFAULT 0,
  serie_especifica               varchar(3),
  especie_especifica             varchar(5),
  lancar_item_valor_total        numeric(1) DEFAULT 0,
  controle_patrimonial           numeric(1) DEFAULT 0,
  operacao_controle_patrimonial  varchar(1),
  -- Categories an agent or a client may order under, the default one first.
  categoria_default              numeric(1) DEFAULT 0,
  retorno_benef_terceiro         numeric(1) DEFAULT 0,
  -- 1: a Paraguayan category's orders may reserve the number of their note.
  utiliza_numeracao_nf_reservada numeric(1) DEFAULT 0,
  -- 1: a category's orders may be split into child orders for the same client.
  permite_distribuir_pedido      numeric(1) DEFAULT 0,
  -- A category whose items ask for the auxiliary stock quantity, and one whose orders draw on
  -- the commercial stock quota.
  informar_qtde_aux_mov_estoque  numeric(1) DEFAULT 0,
  utiliza_cota_estoque           numeric(1) DEFAULT 0,
  faturamento_produto_falta      numeric(1) DEFAULT 0,
  destaca_icms                   numeric(1) DEFAULT 1,
  -- 1: the order category ships goods to storage, whose return an incoming note records.
  remessa_armazenagem            numeric(1) DEFAULT 0,
  -- 1: the order category produces record 70 of the Sintegra file.
  registro_70                    numeric(1) DEFAULT 0
);
