DROP TRIGGER IF EXISTS titulo_pagar_vincula_nota ON kovra_fin.titulo_pagar;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fin.titulo_pagar_vincula_nota', 'kovra_fin.pkg_adiantamento_fornecedor.valor_ressarcimento', 'kovra_fin.pkg_titulo_pagar.atualizaimpostotitulodatapgto', 'kovra_mat.f_empenho_solicitacao', 'kovra_fin.complemento_titulo') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_tabela_preco.ppl_tabela_preco', 'kovra_fin.pkg_cheque_pre.valor_aberto') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_devolucao_pedido.relaciona_instrucao', 'kovra_fin.descricao_representante', 'kovra_fin.descricao_titulo_receber', 'kovra_fin.pkg_cheque_pre.excluir', 'kovra_fin.pkg_tipo_baixa.permissao_conta_corrente', 'kovra_fin.pkg_tipo_baixa.permissao_usuario', 'kovra_fin.pkg_titulo_receber.valor_atualizado', 'kovra_fin.pkg_titulo_receber.valor_mora', 'kovra_fin.pkg_titulo_receber.valor_multa', 'kovra_fin.valor_aberto_bruto') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fin.pkg_serasa_pefin_item.gera_boleto_pefin', 'kovra_fin.pkg_titulo_receber.exclui_titulo_complementar', 'kovra_fin.pkg_titulo_receber.gera_titulo_complementar', 'kovra_fin.pkg_titulo_receber.possui_retirada_banco') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fis.pkg_conta_contabil.possui_filhos', 'kovra_fin.pkg_instrucao_cobranca.permissao_usuario', 'kovra_fin.pkg_financeiro.vencimento_prorrogado', 'kovra_fin.valor_indice', 'kovra_fin.carteira_atual', 'kovra_fin.pkg_titulo_receber.codigo_transacao', 'kovra_fin.pkg_titulo_receber.valor_aberto', 'kovra_fin.pkg_titulo_receber.valor_atualizado', 'kovra_fin.pkg_titulo_receber.valor_cancelado', 'kovra_fin.pkg_titulo_receber.valor_liquidado') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.retira_espacos', 'kovra.retira_espacos_enter', 'kovra_fin.pkg_remessa.formata_codigo_cedente', 'kovra_fin.parcela', 'kovra_fin.pkg_titulo_receber.valor_aberto', 'kovra_fin.pkg_titulo_receber.geranossonumero') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fin.pkg_titulo_receber.formatanumerotituloreceber') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fin.pkg_titulo_pagar.valor_pago', 'kovra_fin.pkg_ocorrencia_pagar.permissao_usuario', 'kovra_fin.descricao_titulo', 'kovra_fin.pkg_titulo_pagar.valor_atualizado', 'kovra_fin.pkg_titulo_pagar.valor_aberto', 'kovra_fin.pkg_titulo_pagar.valor_liquidado', 'kovra_fin.pkg_titulo_pagar.liberacaovencimentopagar') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fin.gera_titulo') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DROP TRIGGER IF EXISTS exclui_filhos_titulo_pagar ON kovra_fin.titulo_pagar;
DROP TRIGGER IF EXISTS aplica_ocorrencia_pagar ON kovra_fin.historico_ocorrencia;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fin.exclui_filhos_titulo_pagar', 'kovra_mat.pkg_ordem_compra_entregue.concatena_ordem_compra', 'kovra_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar', 'kovra_fin.procura_conta_empenho', 'kovra_fin.aplica_ocorrencia_pagar', 'kovra_mat.situacao_fornecedor') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DROP TRIGGER IF EXISTS descarta_sessoes_encerradas ON kovra_fin.work_recebimento_sessao;
DROP TRIGGER IF EXISTS item_conversao_desfaz ON kovra_fin.item_conversao_receber;
DROP TRIGGER IF EXISTS recebimento_atualiza_titulo ON kovra_fin.recebimento_titulo_cheque;
DROP TRIGGER IF EXISTS recebimento_atualiza_titulo ON kovra_fin.recebimento_fatura;
DROP TRIGGER IF EXISTS recebimento_atualiza_titulo ON kovra_fin.recebimento_titulo;
DROP TRIGGER IF EXISTS recebimento_valores ON kovra_fin.recebimento_titulo_cheque;
DROP TRIGGER IF EXISTS recebimento_valores ON kovra_fin.recebimento_fatura;
DROP TRIGGER IF EXISTS recebimento_valores ON kovra_fin.recebimento_titulo;
DROP TRIGGER IF EXISTS cheque_pre_vencimento ON kovra_fin.cheque_pre;
DROP TRIGGER IF EXISTS movimento_bancario_chaves ON kovra_fin.movimento_bancario;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fin.item_conversao_desfaz', 'kovra_fin.recebimento_atualiza_titulo', 'kovra_fin.titulo_segue_recebimentos', 'kovra_fin.recebimento_valores', 'kovra_fin.cheque_pre_vencimento', 'kovra_fin.movimento_bancario_chaves') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DROP TRIGGER IF EXISTS titulo_receber_criacao ON kovra_fin.titulo_receber;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fin.titulo_receber_criacao') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
