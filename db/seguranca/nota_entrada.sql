-- A closed incoming invoice (situation 'F') keeps its supplier, number, dates, totals and
-- access key, its items with their tax columns, and is never deleted. It leaves 'F' only
-- through kovra_mat.reabre_nota_entrada, which refuses what the screen refuses (an inventory
-- finished after the note's entry, a closed ICMS/IPI or PIS/COFINS period, the approval
-- check of the note's approved titles) and leaves a mark that the rule takes in the same
-- transaction. The rules bind every login but the cluster's superuser.

CREATE OR REPLACE FUNCTION kovra_mat.reabre_nota_entrada(p_sequencial_nota numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  n record;
  p record;
  necessita boolean := false;
  aprovado boolean := false;
  sem_alcada boolean := false;
  inventario numeric;
  icms boolean;
  pis_cofins boolean;
BEGIN
  SELECT situacao, origem, codigo_empresa INTO n FROM kovra_mat.nota_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota FOR UPDATE;
  IF NOT FOUND OR coalesce(n.situacao, '') <> 'F' THEN
    RAISE EXCEPTION 'Regra da nota de entrada fechada: a nota % não está fechada.', p_sequencial_nota
      USING ERRCODE = '23001';
  END IF;
  -- the screen's own checks of the inventory and of the tax periods, asked here as well
  SELECT min(i.id_inventario) INTO inventario
    FROM kovra_mat.nota_entrada ne
    JOIN kovra_mat.categoria_nota_entrada c ON c.categoria = ne.sequencial_categoria_entrada
    JOIN kovra_mat.item_entrada ie ON ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
    JOIN kovra_ven.produto pr ON pr.codigo_material = ie.codigo_material
    JOIN kovra_pcp.inventario_produto ip ON ip.sequencial_produto = pr.sequencial_produto
    JOIN kovra_pcp.inventario i ON i.id_inventario = ip.id_inventario AND i.situacao = 2
    JOIN kovra_mat.almoxarifado a ON a.codigo_almoxarifado = i.codigo_almoxarifado AND a.codigo_empresa = ne.codigo_empresa
    JOIN kovra_pcp.parametros pp ON pp.codigo_empresa = ne.codigo_empresa
   WHERE ne.sequencial_nota_entrada = p_sequencial_nota AND coalesce(c.atualiza_estoque_entrada, 'S') = 'N'
     AND ((coalesce(pp.utiliza_data_base_inventario, 0) = 1 AND ne.data_entrada <= i.data_base_estoque)
          OR (coalesce(pp.utiliza_data_base_inventario, 0) = 0 AND ne.data_entrada < oracle.trunc(i.data_fim_contagem))
          OR (coalesce(pp.utiliza_data_base_inventario, 0) = 0 AND ne.data_entrada = oracle.trunc(ne.data_criacao)
              AND ne.data_criacao <= i.data_fim_contagem));
  IF inventario IS NOT NULL THEN
    RAISE EXCEPTION 'Atenção! Não é possível Reabrir a Nota % pois existe o Inventário % finalizado com data posterior a data de Entrada da Nota.',
      p_sequencial_nota, inventario USING ERRCODE = '23001';
  END IF;
  icms := EXISTS (SELECT 1 FROM kovra_fis.v_nota_entrada_icms v JOIN kovra_fis.apuracao_icms a
                      ON a.codigo_empresa = v.codigo_empresa AND v.data_entrada BETWEEN a.data_inicial AND a.data_final
                   WHERE v.sequencial_nota_entrada = p_sequencial_nota AND a.data_fechamento IS NOT NULL);
  pis_cofins := EXISTS (SELECT 1 FROM kovra_fis.v_nota_entrada_pis_cofins v JOIN kovra_fis.apuracao_pis_cofins a
                            ON a.codigo_empresa = v.codigo_empresa AND v.data_entrada BETWEEN a.data_inicial AND a.data_final
                         WHERE v.sequencial_nota_entrada = p_sequencial_nota AND a.data_fechamento IS NOT NULL);
  IF icms OR pis_cofins THEN
    RAISE EXCEPTION 'Não é possível reabrir a nota % porque %. Por favor, reabra %para prosseguir com a reabertura da Nota!',
      p_sequencial_nota,
      CASE WHEN icms AND pis_cofins THEN 'as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas'
           WHEN icms THEN 'a Apuração ICMS/IPI deste período já está fechada'
           ELSE 'a Apuração PIS/COFINS deste período já está fechada' END,
      CASE WHEN icms AND pis_cofins THEN 'as apurações ' ELSE 'a apuração ' END
      USING ERRCODE = '23001';
  END IF;
  -- the same approval check as the screen's, asked again where no clerk can skip it
  IF coalesce((SELECT c.aprovacao_pagamento FROM kovra.config_kovra c LIMIT 1), 0) = 1
     AND coalesce(n.origem, '') IN ('M', 'D', 'R') THEN
    SELECT coalesce(f.aprova_titulo_fechamento_nota, 0) aprova, coalesce(f.permite_aprovacao_criador, 0) criador
      INTO p FROM kovra_fin.parametros f WHERE f.codigo_empresa = n.codigo_empresa;
    SELECT coalesce(bool_or(coalesce(e.necessita_aprovacao, 0) = 1), false),
           coalesce(bool_or(coalesce(t.situacao_aprovacao, 'P') IN ('V', 'A')), false),
           coalesce(bool_or(coalesce(t.situacao_aprovacao, 'P') IN ('V', 'A') AND NOT EXISTS (
             SELECT 1 FROM kovra_ger.alcada_hierarquia h
               JOIN kovra_rh.funcionario fu ON fu.codigo_funcionario = h.codigo_funcionario
               JOIN kovra_ger.alcada a ON a.id_alcada = h.id_alcada
               JOIN kovra_ger.tipo_alcada ta ON ta.id_tipo_alcada = a.id_tipo_alcada
              WHERE upper(fu.username) = upper(session_user) AND h.tipo_aprovacao IN ('V', 'A')
                AND ta.sequencial_especie_titulo = t.sequencial_especie_titulo)), false)
      INTO necessita, aprovado, sem_alcada
      FROM kovra_fin.titulo_pagar t
      LEFT JOIN kovra_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
     WHERE coalesce(t.situacao_aprovacao, 'P') <> 'C' AND coalesce(t.origem, ' ') NOT IN ('A', 'T')
       AND (t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM kovra_mat.vencimentos_nota v
                                           WHERE v.sequencial_nota_entrada = p_sequencial_nota)
            OR (NOT EXISTS (SELECT 1 FROM kovra_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = p_sequencial_nota)
                AND t.sequencial_nota_entrada = p_sequencial_nota));
    IF aprovado AND coalesce(p.aprova, 0) = 0
       AND ((coalesce(p.criador, 0) = 0 AND NOT necessita) OR (coalesce(p.criador, 0) = 1 AND necessita AND sem_alcada)) THEN
      RAISE EXCEPTION 'Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o '
        'cancelamento da aprovação para depois reabrir a nota!' USING ERRCODE = '23001';
    END IF;
  END IF;
  -- a leave of a transaction that ended without reopening is good for nothing any more
  DELETE FROM kovra_mat.reabertura_nota_entrada r
   WHERE r.sequencial_nota_entrada = p_sequencial_nota AND r.transacao <> pg_current_xact_id();
  INSERT INTO kovra_mat.reabertura_nota_entrada (sequencial_nota_entrada) VALUES (p_sequencial_nota)
    ON CONFLICT DO NOTHING;
END $$;
REVOKE ALL ON kovra_mat.reabertura_nota_entrada FROM PUBLIC, kovra_user;
REVOKE ALL ON FUNCTION kovra_mat.reabre_nota_entrada(numeric) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kovra_mat.reabre_nota_entrada(numeric) TO kovra_user;

CREATE OR REPLACE FUNCTION kovra_mat.protege_nota_entrada_fechada() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  nota constant numeric := OLD.sequencial_nota_entrada;
BEGIN
  IF coalesce(OLD.situacao, '') <> 'F' OR NOT kovra.regras_valem() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'DELETE' THEN
    RAISE EXCEPTION 'Regra da nota de entrada fechada: a nota % não se exclui.', nota USING ERRCODE = '23001';
  END IF;
  IF coalesce(NEW.situacao, '') <> 'F' THEN
    DELETE FROM kovra_mat.reabertura_nota_entrada r
     WHERE r.sequencial_nota_entrada = nota AND r.transacao = pg_current_xact_id();
    IF NOT FOUND THEN
      RAISE EXCEPTION 'Regra da nota de entrada fechada: a nota % só se reabre pela rotina de reabertura.', nota
        USING ERRCODE = '23001';
    END IF;
    RETURN NEW;
  END IF;
  IF (OLD.sequencial_nota_entrada, OLD.chave_acesso_nfe, OLD.total_produtos, OLD.valor_servico, OLD.descontos,
      OLD.despesas_acessorias, OLD.frete, OLD.valor_ipi, OLD.substituicao_icms, OLD.valor_total, OLD.base_icms,
      OLD.valor_icms, OLD.base_ipi)
     IS DISTINCT FROM
     (NEW.sequencial_nota_entrada, NEW.chave_acesso_nfe, NEW.total_produtos, NEW.valor_servico, NEW.descontos,
      NEW.despesas_acessorias, NEW.frete, NEW.valor_ipi, NEW.substituicao_icms, NEW.valor_total, NEW.base_icms,
      NEW.valor_icms, NEW.base_ipi) THEN
    RAISE EXCEPTION 'Regra da nota de entrada fechada: os totais e a chave de acesso da nota % não mudam.', nota
      USING ERRCODE = '23001';
  END IF;
  IF (OLD.codigo_empresa, OLD.codigo_fornecedor, OLD.codigo_cliente, OLD.nota_entrada, OLD.serie, OLD.especie,
      OLD.data_emissao, OLD.data_entrada)
     IS DISTINCT FROM
     (NEW.codigo_empresa, NEW.codigo_fornecedor, NEW.codigo_cliente, NEW.nota_entrada, NEW.serie, NEW.especie,
      NEW.data_emissao, NEW.data_entrada) THEN
    RAISE EXCEPTION 'Regra da nota de entrada fechada: o fornecedor, o número, a série, a espécie e as datas da nota % não mudam.',
      nota USING ERRCODE = '23001';
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS protege_nota_entrada_fechada ON kovra_mat.nota_entrada;
CREATE TRIGGER protege_nota_entrada_fechada BEFORE UPDATE OR DELETE ON kovra_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION kovra_mat.protege_nota_entrada_fechada();

-- An item of a closed note: none added, none removed, its quantities, values, operation code
-- and taxes (situations, rates, bases and credits) kept.
CREATE OR REPLACE FUNCTION kovra_mat.protege_item_nota_entrada_fechada() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  nota numeric;
BEGIN
  IF NOT kovra.regras_valem() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  SELECT n.sequencial_nota_entrada INTO nota FROM kovra_mat.nota_entrada n
   WHERE n.situacao = 'F' AND n.sequencial_nota_entrada IN (
     CASE WHEN TG_OP <> 'INSERT' THEN OLD.sequencial_nota_entrada END,
     CASE WHEN TG_OP <> 'DELETE' THEN NEW.sequencial_nota_entrada END)
   LIMIT 1;
  IF nota IS NULL THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'UPDATE' AND
     (OLD.sequencial_nota_entrada, OLD.codigo_material, OLD.quantidade_conversao, OLD.valor_unitario_item,
      OLD.valor_mercadoria, OLD.valor_total, OLD.valor_frete, OLD.base_calculo_icms, OLD.valor_icms_nfe,
      OLD.valor_ipi_nfe, OLD.base_calculo_pis, OLD.valor_pis_nfe, OLD.base_calculo_cofins, OLD.valor_cofins_nfe,
      OLD.quantidade, OLD.valor_unitario, OLD.codigo_natureza_operacao, OLD.codigo_situacao_tributaria,
      OLD.situacao_tributaria_icms, OLD.icms, OLD.aliquota_icms_nfe, OLD.reducao_icms, OLD.credita_icms,
      OLD.base_calculo_icms_st, OLD.aliquota_icms_st, OLD.valor_icms_st, OLD.credita_icms_st,
      OLD.situacao_tributaria_ipi, OLD.ipi, OLD.aliquota_ipi_nfe, OLD.base_calculo_ipi, OLD.credita_ipi,
      OLD.situacao_tributaria_pis, OLD.aliquota_percentual_pis, OLD.aliquota_pis, OLD.credita_pis,
      OLD.situacao_tributaria_cofins, OLD.aliquota_percentual_cofins, OLD.aliquota_cofins, OLD.credita_cofins)
     IS NOT DISTINCT FROM
     (NEW.sequencial_nota_entrada, NEW.codigo_material, NEW.quantidade_conversao, NEW.valor_unitario_item,
      NEW.valor_mercadoria, NEW.valor_total, NEW.valor_frete, NEW.base_calculo_icms, NEW.valor_icms_nfe,
      NEW.valor_ipi_nfe, NEW.base_calculo_pis, NEW.valor_pis_nfe, NEW.base_calculo_cofins, NEW.valor_cofins_nfe,
      NEW.quantidade, NEW.valor_unitario, NEW.codigo_natureza_operacao, NEW.codigo_situacao_tributaria,
      NEW.situacao_tributaria_icms, NEW.icms, NEW.aliquota_icms_nfe, NEW.reducao_icms, NEW.credita_icms,
      NEW.base_calculo_icms_st, NEW.aliquota_icms_st, NEW.valor_icms_st, NEW.credita_icms_st,
      NEW.situacao_tributaria_ipi, NEW.ipi, NEW.aliquota_ipi_nfe, NEW.base_calculo_ipi, NEW.credita_ipi,
      NEW.situacao_tributaria_pis, NEW.aliquota_percentual_pis, NEW.aliquota_pis, NEW.credita_pis,
      NEW.situacao_tributaria_cofins, NEW.aliquota_percentual_cofins, NEW.aliquota_cofins, NEW.credita_cofins) THEN
    RETURN NEW;
  END IF;
  RAISE EXCEPTION 'Regra da nota de entrada fechada: os itens da nota % não mudam.', nota USING ERRCODE = '23001';
END $$;
DROP TRIGGER IF EXISTS protege_item_nota_entrada_fechada ON kovra_mat.item_entrada;
CREATE TRIGGER protege_item_nota_entrada_fechada BEFORE INSERT OR UPDATE OR DELETE ON kovra_mat.item_entrada
  FOR EACH ROW EXECUTE FUNCTION kovra_mat.protege_item_nota_entrada_fechada();
