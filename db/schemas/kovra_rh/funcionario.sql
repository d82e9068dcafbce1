CREATE TABLE kovra_rh.funcionario (
  codigo_funcionario             numeric(10) PRIMARY KEY,
  nome                           varchar(100),
  username                       varchar(30) UNIQUE,   -- the database user, as Oracle's USER gives it
  id_entidade                    numeric(10),   -- the employee's entity (address book)
  cte_permitir_faturar           numeric(1),   -- 0: may not manifest a CT-e
  -- The supervisors' rights read after a second person confirms.
  permite_cliente_dev_romaneio   numeric(1) DEFAULT 0,
  libera_pedido_sem_sintegra     numeric(1) DEFAULT 0,
  libera_carregamento_divergente numeric(1) DEFAULT 0,
  liberar_expedicao              numeric(1) DEFAULT 0,
  encerrar_item_expedicao        numeric(1) DEFAULT 0,
  permite_fechamento_frete_venda numeric(1) DEFAULT 0,
  codigo_funcao                  numeric(10),
  id_motorista_trafegus          numeric(15),
  alterar_pedidos                numeric(1) DEFAULT 0,
  alterar_nota_saida             numeric(1) DEFAULT 0,
  cancelar_pedido                numeric(1) DEFAULT 0,
  permite_inf_qtde_ganchos_roman numeric(1) DEFAULT 1,
  permite_inf_qtde_pallet_roman  numeric(1) DEFAULT 1,
  rg                             varchar(20),
  cnh                            varchar(20),
  validade_cnh                   oracle.date,
  pis                            varchar(14),
  -- Who may see every title, change titles and delete instructions.
  alterar_titulo                 varchar(1) DEFAULT '0',
  visualizar_titulo_receber      numeric(1) DEFAULT 0,
  permite_excluir_instrucoes     numeric(1) DEFAULT 0,
  -- "V": the clerk's e-document slips open in the viewer instead of going to the printer.
  modo_emissao_documento_edoc    varchar(1),
  -- The value right: note totals, item quantity and price may change (1).
  alterar_valor_nota             numeric(1) DEFAULT 0,
  visualizar_pedidos             numeric(1) DEFAULT 0,
  visualiza_pedidos_usuario      numeric(1) DEFAULT 0,
  altera_pedido_aprovado         numeric(1) DEFAULT 0,
  permite_gerar_rom_tela_pedido  numeric(1) DEFAULT 0,
  visualizar_regioes             numeric(1) DEFAULT 0,
  permite_liberar_preco_venda    numeric(1) DEFAULT 0,
  permite_alterar_rom_integrado  numeric(1) DEFAULT 0,
  cancelar_liquidacao            numeric(1) DEFAULT 0,
  -- Who may reopen a closed order; an order reopened is validated again when it closes.
  permite_reabrir_pedido         numeric(1) DEFAULT 0,
  visualiza_frete_pedido         numeric(1) DEFAULT 0,
  permite_visualizar_comissao    numeric(1) DEFAULT 0,
  modo_alteracao_comissao        numeric(1) DEFAULT 2,   -- 0 no lower, 1 no higher
  permite_desativar_validacao    numeric(1) DEFAULT 0,
  visualiza_criterio_expedicao   numeric(1) DEFAULT 0,
  visualizar_titulo_pagar        numeric(1) DEFAULT 0,
  alterar_distribuicao           numeric(1) DEFAULT 0,
  permite_excluir_ocorrencia     numeric(1) DEFAULT 0,
  permite_excluir_distrib_fin    numeric(1) DEFAULT 0,
  permite_prec_fora_fx_liberacao numeric(1) DEFAULT 0
);
