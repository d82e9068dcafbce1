DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.f_aliquota_icms', 'kovra_mat.f_valor_ipi', 'kovra_mat.f_natureza_operacao') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_nota_saida.validar_nota', 'kovra_fis.pkg_tributacao_saida.gera_tributacao_resumida', 'kovra_mat.pkg_nota_entrada.calculoicms') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_nota_saida.saldo_produto_ns_exp_lote') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DROP TRIGGER IF EXISTS nota_saida_uf_destinatario ON kovra_mat.nota_saida;
DROP TRIGGER IF EXISTS nota_avulsa_situacao ON kovra_nfe.nota_fiscal;
DROP TRIGGER IF EXISTS nota_avulsa_gera_nfe ON kovra_mat.nota_saida;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.nota_saida_uf_destinatario', 'kovra_nfe.nota_avulsa_situacao', 'kovra_mat.nota_avulsa_gera_nfe', 'kovra_nfe.pkg_item_nota.gerar_item_nfe', 'kovra_nfe.pkg_nota_fiscal.gerar_nfe', 'kovra_mat.pkg_nota_saida.gerar_titulo_nota_saida_avulsa', 'kovra_fis.pkg_tributacao_saida.gera_tributacao_nota_avulsa', 'kovra_mat.pkg_item_nota_servico.rateio_valor_frete', 'kovra_mat.pkg_item_nota_servico.rateio_valor_desconto', 'kovra_mat.pkg_nota_saida.validar_nota_avulsa', 'kovra_mat.trava_numeracao_nota', 'kovra_nfe.descricao_situacao', 'kovra_nfe.descricao_situacao_telas') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.natureza_devolucao', 'kovra_mat.pkg_nota_entrada.busca_inscricao', 'kovra_fis.valor_icms_substituicao_entr', 'kovra_fis.base_icms_substituicao_entr', 'kovra_mat.f_valor_icms', 'kovra_mat.f_base_icms', 'kovra_fis.valor_icms_substituicao', 'kovra_fis.base_icms_substituicao', 'kovra_fis.valor_icms', 'kovra_fis.base_icms', 'kovra_mat.concatena_cfop_entrada', 'kovra_ven.concatena_cfop_saida', 'kovra_mat.chave_acesso_nfe', 'kovra.completar_ie', 'kovra.codigo_uf_ibge') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao', 'kovra_mat.composicao_virtual') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.f_fator_conversao_compra', 'kovra_mat.f_unidade_compra') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_tributacao_entrada.gera_tributacao_item') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_saldo_estoque.ppl_saldo_disponivel') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_nota_saida.fechar_data_faturamento', 'kovra_mat.pkg_nota_saida.abrir_data_faturamento') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_nota_entrada_custo.gera_custo_titulo_pagar', 'kovra_mat.pkg_nota_entrada_custo.gera_custo_nota_frete') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fin.pkg_titulo_pagar.apagar_itens_obs_titulo', 'kovra_fin.pkg_titulo_pagar.concatena_itens_obs_titulo', 'kovra_mat.pkg_nota_entrada.vincular_ocorrencia', 'kovra_mat.pkg_nota_entrada_ocorr_item.verifica_ocorrencia_pendente', 'kovra_mat.pkg_nota_entrada.ppl_divergencia_nota', 'kovra_mat.pkg_nota_entrada.validar_nota') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_nota_entrada.verificanotareferenciada', 'kovra_mat.pkg_nota_entrada.desvincular_ocorrencia', 'kovra_mat.pkg_nota_entrada.set_nota_suprimento') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_nota_entrada.atualizaordemcompra') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.pkg_conta_corrente_produto.quantidade_convertida', 'kovra_mat.pkg_lote_validade.gera_lote_validade') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_item_nota_servico.soma_ipi_base_calculo_icms') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_ordem_compra.concatena_forma_pagamento', 'kovra_mat.pkg_item_entrada.gera_item_entrada') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_item_entrada.calcula_difal_cte', 'kovra_mat.pkg_item_entrada.calcula_valor_dif_aliquota', 'kovra_mat.pkg_item_entrada.calcula_base_dif_aliquota', 'kovra_mat.centavos_par', 'kovra_mat.pkg_item_entrada.gera_item_entrada') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_item_entrada.calcular_impostos_previdencia') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.pkg_item_entrada.atualizar_distribuicao_financ') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DROP TRIGGER IF EXISTS item_entrada_gera_bens ON kovra_mat.item_entrada;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.item_entrada_gera_bens', 'kovra_mat.pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada', 'kovra_mat.pkg_item_entrada.incluir_bem', 'kovra_mat.pkg_item_entrada.excluir_bem', 'kovra_mat.pkg_item_entrada.gera_item_entrada_bem', 'kovra_fis.proximo_codigo_bem') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.proximo_numero_nfe', 'kovra_mat.gerar_numero_nfe', 'kovra_mat.serie_numero_nfe') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.calcula_valor_unitario', 'kovra_mat.pkg_conta_corrente_estoque.quantidade_convertida', 'kovra_mat.custo_medio') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.cnpj') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DROP TRIGGER IF EXISTS nota_entrada_compensacao_chave ON kovra_mat.nota_entrada_compensacao;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.nota_entrada_compensacao_chave') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DROP TRIGGER IF EXISTS historico_alteracao ON kovra_mat.item_nota_servico;
DROP TRIGGER IF EXISTS historico_alteracao ON kovra_ven.item_saida_produto;
DROP TRIGGER IF EXISTS historico_alteracao ON kovra_mat.nota_saida;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_mat.registra_alteracao_nf_saida') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
