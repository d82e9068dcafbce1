DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_boletim_pedido_refaturado.quantidaderefaturamento', 'kovra_ven.pkg_pedido.desfaz_pedido_distrib_rede', 'kovra_ven.pkg_pedido.gera_pedido_distribuicao_filho', 'kovra_ven.pkg_pedido.gera_pedido_distribuicao_rede', 'kovra_ven.gera_pedidos_distribuidos') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_tabela_preco.preco_minimo') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_saldo_estoque.ppl_saldo_comercial_disponivel', 'kovra_ven.pkg_disponibilidade_produto.estoque_disponivel_cota', 'kovra_ven.pkg_pedido.comissao', 'kovra_ven.pkg_item_pedido.peso_medio', 'kovra_ven.pkg_tabela_preco.valor_unitario_tabela', 'kovra_ven.pkg_tabela_preco.ppl_tabela_preco') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.grava_token_integracao', 'kovra_fin.pkg_historico_plugboleto.inserir_log', 'kovra_ven.pkg_pedido.inserir_notificacao_link_pgto', 'kovra_ven.pkg_pedido.atualiza_perc_pre_autorizacao', 'kovra_ven.pkg_pedido.busca_valor_pre_autorizacao') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_pedido.retarda_ordem_carregamento', 'kovra_ven.pkg_pedido.adianta_ordem_carregamento', 'kovra_ven.troca_ordem_carregamento', 'kovra_ven.pkg_pedido.mover_pedido_empresa', 'kovra_ven.pkg_pedido.cancelar', 'kovra_ven.pkg_item_preco.calcula_fator', 'kovra_ven.pkg_item_pedido.aguardando_liberacao_preco', 'kovra_ven.pkg_item_pedido.calcular_valor_total') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fin.pkg_cliente.retorna_local_entrega', 'kovra_ven.pkg_pedido.vencimento_titulos', 'kovra_ven.pkg_pedido.validar_pedido', 'kovra_ven.pkg_condicao_desconto.desconto_financeiro', 'kovra_ven.pkg_condicao_desconto.desconto_especial', 'kovra_ven.pkg_condicao_desconto.desconto_promocional', 'kovra_ven.pkg_condicao_desconto.desconto_financeiro_ate', 'kovra_ven.pkg_condicao_desconto.desconto_especial_ate', 'kovra_ven.pkg_condicao_desconto.desconto_promocional_ate', 'kovra_ven.condicao_desconto_ate', 'kovra_fin.pkg_especie_cobranca.especie_cobranca_permitida') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_item_pedido_lote.volumes') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_nota_saida.calcula_peso_b', 'kovra_ven.pkg_nota_saida.gera_titulo') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_item_pedido_lote.atualiza_item_pedido', 'kovra_ven.atualiza_hist_credito_cliente', 'kovra_fin.pkg_cliente.pedidos_pendentes', 'kovra_fin.pkg_cliente.valor_debito', 'kovra_fin.pkg_cliente.limite_credito', 'kovra_ven.peso_bruto_produto') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fin.pkg_cliente.retorna_nome_cliente') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.quantidade_pedidos_romaneio', 'kovra_ven.quantidade_notas_romaneio') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_supplier_pay.cancelarfaturamento', 'kovra_ven.pkg_supplier_pay.solicitarboletos', 'kovra_ven.pkg_supplier_pay.enviarfaturamento', 'kovra_ven.pkg_supplier_pay.revalidarpreautorizacao', 'kovra_ven.pkg_supplier_pay.registra') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_romaneio.desfazer_importacao_remessa', 'kovra_ven.pkg_romaneio.importacao_remessa', 'kovra_ven.pkg_romaneio.valida_arquivo_remessa') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_romaneio.calcular_frete_manual', 'kovra_ven.pkg_romaneio.calcular_frete_automatico', 'kovra_ven.frete_totaliza_romaneio', 'kovra_ven.frete_romaneio', 'kovra_ven.frete_peso_bruto_pedido') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_produto_origem_combustivel.produto_tributacao_monofasica') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_produto.ppl_composicao') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_pedido.cancelar_nota_saida') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_nota_saida.gera_nota_zirevevi') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_nota_saida.tributacao') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_nota_saida.desfazer_faturamento') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_nota_saida.data_faturamento', 'kovra_ven.pkg_nota_saida.faturamento_antecipado', 'kovra_ven.pkg_nota_saida.faturamento', 'kovra_ven.pkg_nota_saida.fecha_nota', 'kovra_ven.pkg_nota_saida.item_nota', 'kovra_ven.pkg_nota_saida.abre_nota') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_frete_destino_faixa_km.valor_frete_romaneio', 'kovra_ven.pkg_frete_destino_faixa_km.tipo_calculo_tabela_frete', 'kovra_ven.frete_distancia_romaneio', 'kovra_ven.frete_calculo_romaneio') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.notas_pedido', 'kovra_ven.pkg_devolucao_pedido.atualiza_pedido', 'kovra_ven.pkg_devolucao_pedido.inclui_devolucao') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_devolucao_cliente_item.numero_lote') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fro.descricao_equipamento', 'kovra.permissao_empresa', 'kovra_ven.retorna_nome_cliente', 'kovra_ven.calcula_peso_itens_pedido', 'kovra_ven.tara_pallet_pesagem', 'kovra_ven.concatena_romaneio') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fis.aliquota_icms', 'kovra_fis.valor_ipi', 'kovra_ven.descricao_natureza', 'kovra_ven.codigo_natureza', 'kovra.pos') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DROP TRIGGER IF EXISTS descarta_sessoes_encerradas ON kovra_ven.temp_certificado_avulsa_sessao;
DROP TRIGGER IF EXISTS descarta_sessoes_encerradas ON kovra_ven.temp_remessa_armazenagem_sessao;
