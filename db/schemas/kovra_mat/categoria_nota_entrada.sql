CREATE TABLE kovra_mat.categoria_nota_entrada (
  categoria                      numeric(10) PRIMARY KEY,
  descricao                      varchar(100),
  atualiza_estoque_entrada       varchar(1),
  tipo_movimentacao_cancelamento numeric(5),
  id_modelo_documento_efd        numeric(10),
  -- The category's switches: return (the issuer is a customer), printed by the company,
  -- complement, reception, animal orders, user restriction …
  ativa                          numeric(1) DEFAULT 1,
  devolucao                      numeric(1) DEFAULT 0,
  imprime_nota_devolucao         numeric(1) DEFAULT 0,
  nota_complemento               numeric(1) DEFAULT 0,
  solicita_numero_recepcao       numeric(1) DEFAULT 0,
  exige_ordem_compra_animais     numeric(1) DEFAULT 0,
  validar_emissao_ordem_compra   numeric(1) DEFAULT 0,
  utiliza_permissao_usuario      numeric(1) DEFAULT 0,
  possui_recepcao_fisica         numeric(1) DEFAULT 0,
  informar_equipamento_item      numeric(1) DEFAULT 0,
  frete                          numeric(1) DEFAULT 0,
  registro_88_grf                numeric(1) DEFAULT 0,
  credito_ciap                   numeric(1) DEFAULT 0,
  importacao                     numeric(1) DEFAULT 0,
  exige_os_mnt_aplicacao_direta  numeric(1) DEFAULT 0,
  obrigatorio_titulo_pagar       numeric(1) DEFAULT 0,
  livro_fiscal                   numeric(1) DEFAULT 0,
  contabilizar                   numeric(1) DEFAULT 0,
  realizar_apontamento_ret_rem   numeric(1) DEFAULT 0,
  -- Entry notes print on the stored layout of their entry category, as outbound notes do on
  -- their order category's.
  id_layout_nota_fiscal          numeric(10),
  -- The incoming-invoice header screen: what the category switches, the lookups it offers and
  -- the occurrence reports it ties to a note.
  -- What the category switches on the header: panels, tabs, numbering and the default transport.
  nota_transferencia_icms        numeric(1) DEFAULT 0,
  nfe_estorno                    numeric(1) DEFAULT 0,
  estoque                        numeric(1) DEFAULT 0,
  conta_debito                   numeric(1) DEFAULT 0,
  incluir_esc_pis_cofins         numeric(1) DEFAULT 0,
  efd_registroc100               numeric(1) DEFAULT 0,
  utiliza_invoice                numeric(1) DEFAULT 0,
  solicitar_boletim_ocorrencia   numeric(1) DEFAULT 0,
  portaria_cat108_2013           numeric(1) DEFAULT 0,
  valida_comissao                numeric(1) DEFAULT 0,
  valida_comissao_compra         numeric(1) DEFAULT 0,
  valida_fechamento_frete_compra numeric(1) DEFAULT 0,
  exige_ordem_abastecimento      numeric(1) DEFAULT 0,
  contrato_despesa               numeric(1) DEFAULT 0,
  relacionar_documentos          numeric(1) DEFAULT 0,
  credito_icms_ativo_permanente  numeric(1) DEFAULT 0,
  possui_recepcao_material       numeric(1) DEFAULT 0,
  utiliza_quantidade_caixa       numeric(1) DEFAULT 0,
  informar_qtde_aux_mov_estoque  numeric(1) DEFAULT 0,
  nfe_produtor_rural             numeric(1) DEFAULT 0,
  obrigatorio_ordem_compra       numeric(1),
  permitir_digitacao_manual      varchar(1) DEFAULT '0',
  tipo_frete                     varchar(1),
  id_modalidade_transporte       numeric(10),
  -- The species of a note's title, by the note's category and by its company's default.
  sequencial_categoria_entrada   numeric(10) GENERATED ALWAYS AS (categoria) STORED,
  sequencial_especie_titulo      numeric(5),
  -- What the item checks read of a category, a material, a stock row and a supplier.
  credita_icms                   numeric(1) DEFAULT 1,
  credita_ipi                    numeric(1) DEFAULT 0,
  credita_diferencial_aliquota   numeric(1) DEFAULT 0,
  ressarcimento_st               numeric(1) DEFAULT 0,
  objeto_custo_item_nota_entrada numeric(1) DEFAULT 0,
  possui_regime_especial         numeric(1) DEFAULT 0,
  permite_relacionar_romaneio    numeric(1) DEFAULT 0,
  controle_patrimonial           numeric(1),
  operacao_controle_patrimonial  varchar(20),   -- its first letter: 'A', 'R' or 'T'
  -- The mapping of a supplier's NF-e or CT-e into an incoming invoice: what the category asks of
  -- the screen, what the import writes into the header and the items, and the memory that maps
  -- the next document of the same supplier and category by itself.
  servicos                       numeric(1) DEFAULT 0,
  empenho_frete                  numeric(10),
  objeto_custo_frete             numeric(10),
  permitir_transp_interestadual  numeric(1) DEFAULT 0,
  obter_conta_doc_referenciado   numeric(1) DEFAULT 0,
  tipo_os_aplicacao_direta       varchar(1),   -- M industrial maintenance, F fleet
  utiliza_despesa_viagem         numeric(1) DEFAULT 0
);
